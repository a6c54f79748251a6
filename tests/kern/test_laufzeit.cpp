// Run-time errors, checked arithmetic and the classic number formats.

#include "tests/kern/Hilfen.h"
#include "core/basis/Laufzeitfehler.h"
#include "core/basis/Zahlenformat.h"

#include <gtest/gtest.h>

#include <climits>

using namespace kivora::basis;
using namespace kivora::canvas;
using kivora::test::LocaleScope;

namespace {

// Runs `f`, drops its result and returns the text of the run-time error it raised. The fallback
// differs from every expected text, so a missing error fails the comparison; an exception of
// another type passes through to the test framework.
template <typename F>
std::string fehlertext(F f)
{
    try {
        f();
    } catch (const Laufzeitfehler& e) {
        return e.text();
    }
    return std::string("(kein Fehler)");
}

TEST(Laufzeitfehler, CheckedOperationsRaiseTheClassicErrors)
{
    const std::string bereichsfehler = std::string("Fehler bei Bereichsprüfung");
    const std::string ueberlauf = std::string("Integerüberlauf");
    // Both bounds belong to the field: 6 and -6 are the first indices outside, and 5 is still
    // usable at the end of the test.
    Feld<int, -5, 5> feld;
    EXPECT_EQ(fehlertext([&] { return feld[6]; }), bereichsfehler);
    EXPECT_EQ(fehlertext([&] { return feld[-6]; }), bereichsfehler);
    EXPECT_EQ(fehlertext([] { return bereich<std::uint8_t>(256); }), bereichsfehler);
    // 2^31 is one more than the largest 32-bit signed value, as 256 is one more than the largest
    // byte.
    EXPECT_EQ(fehlertext([] { return bereich<std::int32_t>(std::int64_t{1} << 31); }), bereichsfehler);
    EXPECT_EQ(fehlertext([] { return plus(INT_MAX, 1); }), ueberlauf);
    EXPECT_EQ(fehlertext([] { return minus(INT_MIN, 1); }), ueberlauf);
    // INT_MAX / 2 is 1073741823; three times that is 3221225469, beyond INT_MAX.
    EXPECT_EQ(fehlertext([] { return mal(INT_MAX / 2, 3); }), ueberlauf);
    EXPECT_EQ(fehlertext([] { return teile(1.0L, 0.0L); }), std::string("Gleitkommadivision durch Null"));
    // Zero by zero is an invalid operation, not a division by zero, so the numerator matters as
    // well.
    EXPECT_EQ(fehlertext([] { return teile(0.0L, 0.0L); }), std::string("Ungültige Gleitkommaoperation"));
    // 1e30 lies far beyond the 64-bit range, which ends near 9.2e18.
    EXPECT_EQ(fehlertext([] { return abgeschnitten(1e30L); }), std::string("Ungültige Gleitkommaoperation"));
    feld[5] = 7;
    EXPECT_EQ(feld[5], 7);
}

TEST(Laufzeitfehler, RoundingIsToNearestWithTiesToEvenAndTruncationTowardZero)
{
    const struct {
        // 0.5, 2.5 and 32.5 go down to the even neighbour while 1.5 goes up to 2. -2.7 tells the
        // two functions apart: rounded it is -3, truncated -2.
        long double v;
        std::int64_t gerundet, abgeschnitten;
    } faelle[] = {{0.5L, 0, 0}, {1.5L, 2, 1}, {2.5L, 2, 2}, {-2.5L, -2, -2}, {-2.7L, -3, -2}, {32.5L, 32, 32}};
    for (const auto& f : faelle) {
        EXPECT_EQ(gerundet(f.v), f.gerundet) << static_cast<double>(f.v);
        EXPECT_EQ(abgeschnitten(f.v), f.abgeschnitten) << static_cast<double>(f.v);
    }
}

TEST(Zahlenformat, FixedPointRoundsHalfAwayFromZeroAndDropsTheSignOfZero)
{
    const LocaleScope c(".");
    // Ties behave differently here than in `gerundet`: 0.125 gives 0.13, not 0.12. 0.005 and 2.675
    // have no exact binary form, yet must round as the decimals written. -0.004 loses its sign
    // once it rounds to zero, and 999.96 carries into a fourth digit before the point.
    const struct {
        long double v;
        int stellen;
        const char* text;
    } faelle[] = {
        {13.768698L, 2, "13.77"}, {-2.0L, 2, "-2.00"},  {0.004L, 2, "0.00"},  {-0.004L, 2, "0.00"},
        {0.005L, 2, "0.01"},      {0.125L, 2, "0.13"},  {-0.125L, 2, "-0.13"}, {2.675L, 2, "2.68"},
        {0.0L, 1, "0.0"},         {-1.0L, 1, "-1.0"},   {999.96L, 1, "1000.0"}, {5.0L, 2, "5.00"},
        {-250 * 0.02L, 2, "-5.00"}, {1234567.0L, 1, "1234567.0"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(formatFest(f.v, f.stellen), std::string(f.text)) << static_cast<double>(f.v);
    EXPECT_EQ(formatD(-5), std::string("-5"));
    EXPECT_EQ(formatD(15), std::string("15"));
}

TEST(Zahlenformat, DecimalSeparatorFollowsTheLocale)
{
    {
        // The inner block ends the comma's scope before the point is set.
        const LocaleScope de(",");
        EXPECT_EQ(format1f(0.0L), std::string("0,0"));
        EXPECT_EQ(format2f(-2.5L), std::string("-2,50"));
        EXPECT_EQ(format2f(1234.5L), std::string("1234,50")); // no thousands separator
    }
    const LocaleScope en(".");
    EXPECT_EQ(format2f(13.77L), std::string("13.77"));
}

} // namespace
