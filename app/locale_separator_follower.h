#pragma once

#include <QObject>

class QEvent;
class QLocale;

namespace velmor {

// The decimal separator of `locale` as the one byte the core works with; '.' when the locale's
// separator is more than one byte.
char DecimalSeparatorOf(const QLocale& locale);

// Takes the decimal separator from the user's locale now and again whenever Qt reports that the
// locale changed. Installed on the application, it sees every such notice.
class LocaleSeparatorFollower : public QObject {
  Q_OBJECT

 public:
  explicit LocaleSeparatorFollower(QObject* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace velmor
