#pragma once
// A program's windows as resources compiled into it, all under one resource folder: the window
// definitions ":/<folder>/<name>.json" and the icon's files ":/<folder>/icon<size>.png". The
// program registers its resources and control types before it asks for them.

#include <initializer_list>

#include <QIcon>
#include <QString>

#include "winport/ui/WindowDefinition.h"

namespace winport::ui {

// The definition of the named window in the folder.
WindowDefinition loadFormResource(const QString& folder, const QString& name);

// One icon of the folder's icon files in the given sizes (pixels).
QIcon iconResource(const QString& folder, std::initializer_list<int> sizes);

}  // namespace winport::ui
