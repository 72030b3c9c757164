/*
 * Installs a Qt message handler for the object's lifetime. The handler counts and prints messages
 * from the steps category and passes all others to the handler that was there before. The count
 * and the previous handler live at file scope because the handler is a plain function.
 */
#include "bench/cutter/FailedSteps.h"

#include <atomic>
#include <cstdio>
#include <cstring>

#include <QLoggingCategory>
#include <QString>

namespace bench {
namespace {

constexpr const char* kStepsCategory = "brenlow.cutter.steps";

// Qt's message handler is a plain function, so what it needs lives here.
std::atomic<int> failedSteps{0};
QtMessageHandler previousHandler = nullptr;

void takeMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (context.category != nullptr && std::strcmp(context.category, kStepsCategory) == 0) {
    ++failedSteps;
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    return;
  }
  if (previousHandler != nullptr) previousHandler(type, context, message);
}

}  // namespace

FailedSteps::FailedSteps() {
  // Reset so each instance counts only the steps failed while it lives.
  failedSteps = 0;
  // Turns the steps category on for every message type, so its messages reach takeMessage.
  QLoggingCategory::setFilterRules(QString::fromLatin1(kStepsCategory) + QStringLiteral("=true"));
  previousHandler = qInstallMessageHandler(&takeMessage);
}

FailedSteps::~FailedSteps() {
  qInstallMessageHandler(previousHandler);
  QLoggingCategory::setFilterRules(QString());
}

int FailedSteps::count() const { return failedSteps; }

}  // namespace bench
