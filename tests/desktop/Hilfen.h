#pragma once
// Helpers shared by the desktop's suites: the locale for a test's scope, and readable
// names of Qt's and the core's values in failure messages.

#include "core/basis/Farben.h"
#include "core/basis/Zahlenformat.h"

#include <QColor>
#include <QLocale>
#include <QPoint>
#include <QString>

#include <ostream>
#include <string>

namespace kivora::test {

/// Sets the toolkit's default locale and the core's decimal separator from it for a
/// test's scope, and restores both. A window created inside the scope takes the
/// separator from the locale itself; the scope still puts back the one before.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& l) : vorherLocale_(QLocale()), vorherTrenner_(basis::dezimaltrenner)
    {
        QLocale::setDefault(l);
        basis::dezimaltrenner = l.decimalPoint().toStdString();
    }
    ~LocaleScope()
    {
        QLocale::setDefault(vorherLocale_);
        basis::dezimaltrenner = vorherTrenner_;
    }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    QLocale vorherLocale_;
    std::string vorherTrenner_;
};

} // namespace kivora::test

namespace kivora::basis {
inline void PrintTo(const TColor& c, std::ostream* os)
{
    *os << farbText(c);
}
} // namespace kivora::basis

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QPoint& p, std::ostream* os)
{
    *os << '(' << p.x() << ", " << p.y() << ')';
}
inline void PrintTo(const QColor& c, std::ostream* os)
{
    *os << c.name().toStdString();
}
QT_END_NAMESPACE
