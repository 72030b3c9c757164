/*
 * Records what Qt logs while alive: construction sets the steps category's filter rule (or clears
 * all rules) and installs a handler that appends "category: message"; destruction restores the
 * previous handler, clears the rules, then frees the list.
 */
#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

namespace cutter::test {

// Collects what the program logs while it lives, with the steps' category on or off.
class LogCapture {
 public:
  explicit LogCapture(bool stepsOn) {
    QLoggingCategory::setFilterRules(stepsOn ? QStringLiteral("brenlow.cutter.steps=true")
                                             : QString());
    messages_ = new QStringList;
    previous_ = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext& context, const QString& message) {
          messages_->append(QString::fromUtf8(context.category) + QStringLiteral(": ") + message);
        });
  }
  ~LogCapture() {
    qInstallMessageHandler(previous_);
    QLoggingCategory::setFilterRules(QString());
    delete messages_;
  }
  const QStringList& messages() const { return *messages_; }

 private:
  // Static because the handler is a captureless lambda, a plain function pointer that can reach no
  // instance.
  static inline QStringList* messages_ = nullptr;
  QtMessageHandler previous_ = nullptr;
};

}  // namespace cutter::test
