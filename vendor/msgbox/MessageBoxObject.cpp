/*
 * Serves the message-box class from inside this process. registerMessageBoxObject asks
 * serve<MessageBoxObject> for a class factory and enters it in the local class table, so creation
 * by that class id builds a MessageBoxObject. Its Show hands the UTF-8 texts and the style to
 * winport::ui::messageBox.
 */
#include "vendor/msgbox/MessageBoxObject.h"

#include <QString>

#include "winport/com/ServerSupport.h"
#include "winport/ui/MessageBox.h"

namespace msgbox {
namespace {

using winport::com::Status;

class MessageBoxObject final
    : public winport::com::ServerObject<
          winport::com::Implements<IMessageBoxObject, kIidMessageBoxObject>> {
 public:
  Status Show(const char* text, std::int32_t style, const char* title, std::int32_t,
              winport::com::Unknown*, std::int32_t* answer) override {
    // A null text or title returns kPointer before anything is shown, and *answer is left
    // untouched.
    if (text == nullptr || title == nullptr) return winport::com::kPointer;
    try {
      const int clicked =
          winport::ui::messageBox(QString::fromUtf8(text), style, QString::fromUtf8(title));
      if (answer != nullptr) *answer = clicked;
      return winport::com::kOk;
    } catch (...) {
      return winport::com::kFail;
    }
  }
};

}  // namespace

winport::com::LocalClassRegistration registerMessageBoxObject() {
  winport::com::ComPtr<winport::com::ClassFactory> factory;
  winport::com::serve<MessageBoxObject>(kClsidMessageBoxObject)
      .createFactory(winport::com::kIidClassFactory, factory.putVoid());
  // The returned registration holds the factory, and destroying it ends local serving.
  return winport::com::LocalClassRegistration(kClsidMessageBoxObject, std::move(factory));
}

}  // namespace msgbox
