/*
 * These tests pin the text conversions in ui/vbtext.h to exact strings. Str and CStr turn numbers
 * into text, Val and TypedNumber read numbers back, and Format, RoundHalfEven, CInt, CLng, Int and
 * Fix format and round values. decodeCp1255, toCp1255 and Len cover code page text and character
 * counts. finiteFormat, finiteCStr and finiteStr leave non-finite values blank, and roundDecimals
 * and exponentForm shorten a number's text to fit fewer characters. Each test is a table of inputs
 * and expected outputs, checked in a loop; the only shared state is the C locale, which one test
 * switches and then restores.
 */
#include "ui/vbtext.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

// Infinity and a quiet NaN for the non-finite cases; since NaN never equals itself, tables can
// only expect NaN where a result is a string or an integer, and RoundHalfEven's NaN result is
// checked with std::isnan.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// CStr must equal Str minus the blank reserved for the sign.
std::string withoutSignBlank(const std::string& s)
{
    // Only a single leading blank is dropped, so " 640" becomes "640" while "-3" and an empty text
    // come back unchanged.
    return !s.empty() && s.front() == ' ' ? s.substr(1) : s;
}

// One expected Str output for a float; the CStr expectation is derived from the same string.
struct FloatStrCase {
    float value;
    const char* str;
};

TEST(VbText, StrSingleUsesSevenDigits)
{
    // Floats print with seven significant digits and switch to exponent form once the rounded
    // value reaches 1E+07 or falls below 1E-04. For example, 123456789 rounds to 1.234568 times
    // 10^8 and prints " 1.234568E+08", while 9999999 still prints in fixed form. A zero before the
    // point is not written (" .5"), and -0.0 prints like 0.
    const FloatStrCase cases[] = {
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {0.5f, " .5"},
        {-0.25f, "-.25"},
        {0.1f, " .1"},
        {1.0f / 3.0f, " .3333333"},
        {-2.0f / 3.0f, "-.6666667"},
        {640.0f, " 640"},
        {-3.0f, "-3"},
        {1.0f, " 1"},
        {12.375f, " 12.375"},
        // Exponent thresholds are judged after rounding to 7 digits: 0.0001f is
        // stored just below 1E-04 but still prints in fixed form.
        {0.0001f, " .0001"},
        {0.00012345f, " .00012345"},
        {0.00001f, " 1E-05"},
        {-0.000012345f, "-1.2345E-05"},
        {9999999.0f, " 9999999"},
        {10000000.0f, " 1E+07"},
        {1.5e10f, " 1.5E+10"},
        {123456789.0f, " 1.234568E+08"},
        {3.0e38f, " 3E+38"},
        {1.0e-30f, " 1E-30"},
    };
    // Each case checks both conversions, so Str and CStr can only differ by the sign blank.
    for (const auto& c : cases) {
        EXPECT_EQ(ui::Str(c.value), c.str) << "value " << c.value;
        EXPECT_EQ(ui::CStr(c.value), withoutSignBlank(c.str)) << "value " << c.value;
    }
}

struct DoubleStrCase {
    double value;
    const char* str;
};

TEST(VbText, StrDoubleUsesFifteenDigits)
{
    // Doubles keep fifteen significant digits, so 0.1 + 0.2 prints " .3". The fixed form holds up
    // to 999999999999999, which means 1.5e10 prints whole here although the float version switches
    // to exponent form. Exponents are written with at least two digits but grow to three when
    // needed ("-1.5E+100").
    const DoubleStrCase cases[] = {
        {0.0, " 0"},
        {-0.0, " 0"},
        {0.5, " .5"},
        {-0.25, "-.25"},
        {0.1, " .1"},
        {0.1 + 0.2, " .3"},
        {1.0 / 3.0, " .333333333333333"},
        {2.0 / 3.0, " .666666666666667"},
        {640.0, " 640"},
        {-3.0, "-3"},
        {123456789.0, " 123456789"},
        {0.0001, " .0001"},
        {0.00001, " 1E-05"},
        {-1.25e-7, "-1.25E-07"},
        {999999999999999.0, " 999999999999999"},
        {1e15, " 1E+15"},
        {1.5e10, " 15000000000"},
        {-1.5e100, "-1.5E+100"},
        {1e-300, " 1E-300"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::Str(c.value), c.str) << "value " << c.value;
        EXPECT_EQ(ui::CStr(c.value), withoutSignBlank(c.str)) << "value " << c.value;
    }
}

TEST(VbText, StrInteger)
{
    EXPECT_EQ(ui::Str(5), " 5");
    EXPECT_EQ(ui::Str(-5), "-5");
    EXPECT_EQ(ui::Str(0), " 0");
    // The most negative int needs no blank and must not overflow when it is negated for printing.
    EXPECT_EQ(ui::Str(std::numeric_limits<int>::min()), "-2147483648");
    EXPECT_EQ(ui::CStr(5), "5");
    EXPECT_EQ(ui::CStr(-5), "-5");
}

TEST(VbText, StrOfNonFiniteDoesNotLookLikeANumber)
{
    // Infinities print as a sign slot followed by "1.#INF". NaN is only required not to contain
    // the lowercase "nan" that the C library would print.
    EXPECT_EQ(ui::Str(kInf), " 1.#INF");
    EXPECT_EQ(ui::Str(-kInf), "-1.#INF");
    EXPECT_EQ(ui::CStr(std::numeric_limits<float>::infinity()), "1.#INF");
    EXPECT_EQ(ui::Str(kNaN).find("nan"), std::string::npos);
}

struct ValCase {
    const char* text;
    double value;
};

TEST(VbText, ValReadsLeadingNumber)
{
    // Val reads the longest leading number and ignores the rest. Blanks inside the number are
    // skipped ("1 2" is 12, "- 5" is -5), and D is accepted as an exponent letter. An exponent
    // with no digits is dropped ("1e+" is 1), and a comma ends the number. Magnitudes too large
    // clamp to the largest finite double with their sign, and ones too small become 0.
    const ValCase cases[] = {
        {"", 0.0},
        {"abc", 0.0},
        {".", 0.0},
        {"-", 0.0},
        {"12abc", 12.0},
        {".5", 0.5},
        {"1E-05", 1e-05},
        {"-3.5x", -3.5},
        {"1 2", 12.0},
        {" 42", 42.0},
        {"\t 42\n", 42.0},
        {"+7", 7.0},
        {"- 5", -5.0},
        {"1.2.3", 1.2},
        {"3e2", 300.0},
        {"2.5D-1", 0.25},
        {"1e", 1.0},
        {"1e+", 1.0},
        {"1ex5", 1.0},
        {"5.", 5.0},
        {"0.1", 0.1},
        {"007", 7.0},
        {"1,5", 1.0},
        {"&H10", 0.0},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"4.9e-324", 4.9e-324},
        {"1e-400", 0.0},
        {"1e400", std::numeric_limits<double>::max()},
        {"-1e99999999999999999999", -std::numeric_limits<double>::max()},
        {".000001e-99999", 0.0},
    };
    // EXPECT_EQ compares doubles exactly, so every expected value must be the nearest double to
    // its text.
    for (const auto& c : cases)
        EXPECT_EQ(ui::Val(c.text), c.value) << "text \"" << c.text << '"';
}

struct TypedCase {
    const char* text;
    std::optional<double> value;
};

TEST(VbText, TypedNumberIsTheWholeTextOrNone)
{
    // Unlike Val, TypedNumber accepts a number only if it fills the whole text, apart from blanks
    // around it. The D exponent, a comma, inner blanks and the words inf and nan all give nullopt.
    // An overflowing exponent is not rejected: "1e400" clamps to the largest double, as Val does.
    const TypedCase cases[] = {
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {".", std::nullopt},
        {"-.", std::nullopt},
        {"1,5", std::nullopt},
        {"2l0", std::nullopt},
        {"0.5.5", std::nullopt},
        {"1-2", std::nullopt},
        {"1 2", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"2.5D-1", std::nullopt},
        {"&H10", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"12abc", std::nullopt},
        {"0", 0.0},
        {"-0.5", -0.5},
        {"+7", 7.0},
        {" 42\t", 42.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1E-05", 1e-05},
        {"3e2", 300.0},
        {"-2.5e+3", -2500.0},
        {"1e400", std::numeric_limits<double>::max()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::TypedNumber(c.text), c.value) << "text \"" << c.text << '"';
    // The message puts the given field name into a fixed sentence.
    EXPECT_EQ(ui::NotANumberMessage("P"), "הערך של P אינו מספר");
}

TEST(VbText, ValReadsBackStr)
{
    // Str followed by Val followed by Str must reproduce the first text, so the digits Str keeps
    // are enough to read the value back.
    const double values[] = {0.1, -0.25, 1.0 / 3.0, 1.5e10, -1.25e-7, 640.0};
    for (double v : values)
        EXPECT_EQ(ui::Str(ui::Val(ui::Str(v))), ui::Str(v));
    // Str of the float 1.5e-10f gives the seven-digit text 1.5E-10, so Val returns the double
    // nearest 1.5e-10 rather than the float's stored value.
    EXPECT_EQ(ui::Val(ui::Str(1.5e-10f)), 1.5e-10);
}

struct FormatCase {
    double value;
    const char* pattern;
    std::string text;
};

TEST(VbText, FormatWithDigitPattern)
{
    // In patterns, '0' always prints a digit and '#' prints one only when needed, with rounding
    // half away from zero on the stored value. A tie stored exactly (0.125) rounds up to "0.13",
    // but 1.005 is stored just below the tie and gives "1.00". A result that shows as zero drops
    // its sign, and "#" on -0.4 prints nothing at all. Integer digits are never cut ("#00" on 1234
    // gives "1234"), and non-finite values print the pattern's zero form.
    const FormatCase cases[] = {
        {3.14159, "0", "3"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.5, "0", "1"},
        {0.4, "0", "0"},
        {3.14159, "0.0", "3.1"},
        {0.125, "0.00", "0.13"}, // exact tie: away from zero
        {1.005, "0.00", "1.00"}, // stored as 1.00499999..., not a tie
        {2.675, "0.00", "2.67"}, // stored as 2.67499999...
        {0.0005, "0.000", "0.001"},
        {-0.0004, "0.000", "0.000"}, // shows as zero: no sign
        {-0.0005, "0.000", "-0.001"},
        {-0.4, "0", "0"},
        {-0.4, "#", ""},
        {-2.6e-10, "0.0000", "0.0000"},
        {-0.0, "0.00", "0.00"},
        {1e-7, "0.00000", "0.00000"},
        {4.9e-324, "0.0000", "0.0000"},
        {-4.9e-324, "0.0000", "0.0000"},
        {3.14159, "00.00", "03.14"},
        {123.456, "00.00", "123.46"},
        {9.996, "0.00", "10.00"},
        {-99.9999, "0.000", "-100.000"},
        {0.5, "#0.00", "0.50"},
        {5.0, "#0.00", "5.00"},
        {0.5, "#.00", ".50"},
        {0.5, ".00", ".50"},
        {12.5, ".0", "12.5"},
        {7.0, "000", "007"},
        {7.0, "#00", "07"},
        {1234.0, "#00", "1234"},
        {3.14159, "0.0##", "3.142"},
        {2.5, "0.0##", "2.5"},
        {2.0, "0.0##", "2.0"},
        {2.0, "0.##", "2."},
        {2.0004, "0.0#0", "2.000"},
        {1234.5678, "0.0000", "1234.5678"},
        {0.1, "0.00000000000000000000", "0.10000000000000000555"},
        {1e20, "0", "100000000000000000000"},
        {-123456789.5, "0", "-123456790"},
        {1234567.891, "0.00", "1234567.89"},
        {0x1p1023, "0", "89884656743115795386465259539451236680898848947115328636715040578866337902750481566354238661203768010560056939935696678829394884407208311246423715319737062188883946712432742638151109800623047059726541476042502884419075341171231440736956555270413618581675255342293149119973622969239858152417678164812112068608"},
        {1.0, "0 m", "1 m"},
        {kInf, "0.00", "0.00"},
        {-kInf, "0", "0"},
        {kNaN, "0.0", "0.0"},
    };
    // Exact string comparison: the 20-decimal case of 0.1 and the 0x1p1023 case require every
    // digit of the stored binary value, not a 17-digit approximation.
    for (const auto& c : cases)
        EXPECT_EQ(ui::Format(c.value, c.pattern), c.text) << "value " << c.value << " pattern \"" << c.pattern << '"';
}

TEST(VbText, FormatWithEmptyPatternIsGeneralNumber)
{
    // With an empty pattern, Format matches CStr's output: no leading zero, no sign blank, and
    // fifteen-digit fixed form for 1.5e10.
    EXPECT_EQ(ui::Format(0.5, ""), ".5");
    EXPECT_EQ(ui::Format(-1.5e10, ""), "-15000000000");
}

struct RoundCase {
    double value;
    double rounded;
};

TEST(VbText, RoundHalfEven)
{
    // Exact halves go to the even neighbour, and values below a half must not be pushed up by the
    // addition. 2^52 + 1 is already an integer, and adding 0.5 to it cannot be represented exactly
    // in a double.
    const RoundCase cases[] = {
        {0.5, 0.0},
        {1.5, 2.0},
        {2.5, 2.0},
        {3.5, 4.0},
        {-0.5, 0.0},
        {-1.5, -2.0},
        {-2.5, -2.0},
        {2.4999999999999996, 2.0},
        {0.49999999999999994, 0.0}, // floor(v + 0.5) gets this one wrong
        {3.7, 4.0},
        {-3.7, -4.0},
        {4503599627370497.0, 4503599627370497.0}, // 2^52 + 1: v + 0.5 is not representable
        {1e300, 1e300},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::RoundHalfEven(c.value), c.rounded) << "value " << c.value;
    EXPECT_TRUE(std::isnan(ui::RoundHalfEven(kNaN)));
}

TEST(VbText, CIntAndCLngRoundHalfEvenAndClamp)
{
    struct Case {
        double value;
        int16_t cint;
        int32_t clng;
    };
    // Each value is rounded half to even first and then clamped to the range of the result type.
    // For example, 32767.5 rounds to 32768, so CLng returns 32768 while CInt clamps it to 32767.
    // Infinities clamp to the matching bound, and NaN gives 0 for both.
    const Case cases[] = {
        {2.5, 2, 2},
        {3.5, 4, 4},
        {-2.5, -2, -2},
        {-2.6, -3, -3},
        {32767.4, 32767, 32767},
        {32767.5, 32767, 32768},
        {-32768.5, -32768, -32768},
        {40000.0, 32767, 40000},
        {-40000.0, -32768, -40000},
        {2147483647.5, 32767, 2147483647},
        {-2147483648.5, -32768, -2147483647 - 1},
        {1e12, 32767, 2147483647},
        {-1e12, -32768, -2147483647 - 1},
        {kInf, 32767, 2147483647},
        {-kInf, -32768, -2147483647 - 1},
        {kNaN, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::CInt(c.value), c.cint) << "value " << c.value;
        EXPECT_EQ(ui::CLng(c.value), c.clng) << "value " << c.value;
    }
}

TEST(VbText, IntFloorsAndFixTruncates)
{
    // Int rounds towards minus infinity and Fix towards zero, so the two differ only for negative
    // non-integers such as -2.5 (-3 against -2).
    EXPECT_EQ(ui::Int(2.7), 2.0);
    EXPECT_EQ(ui::Int(-2.5), -3.0);
    EXPECT_EQ(ui::Fix(2.7), 2.0);
    EXPECT_EQ(ui::Fix(-2.5), -2.0);
}

// A desktop with a comma decimal separator must not leak into any of the
// conversions (Qt applications pick the locale up from the environment).
TEST(VbText, IgnoresCommaDecimalLocale)
{
    // The current locale name is copied because the string setlocale returns may be overwritten by
    // the next call.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const char* candidates[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "ru_RU.UTF-8"};
    bool switched = false;
    // A locale counts only if it both exists and really uses a comma as its decimal point; the
    // first such candidate is kept.
    for (const char* name : candidates) {
        if (std::setlocale(LC_ALL, name) && std::string(std::localeconv()->decimal_point) == ",") {
            switched = true;
            break;
        }
    }
    // Without a usable locale the test restores the saved one and is skipped, unless LOCPATH is
    // set, in which case the absence is a failure.
    if (!switched) {
        std::setlocale(LC_ALL, saved.c_str());
        // The build makes one and names its folder in LOCPATH: then a missing one is a fault.
        if (std::getenv("LOCPATH")) FAIL() << "LOCPATH is " << std::getenv("LOCPATH") << " but holds no comma locale";
        GTEST_SKIP() << "no locale with a comma decimal separator installed";
    }

    // All conversions run under the comma locale, and the saved locale is restored before any
    // check runs, so the rest of the suite runs under the original locale whatever happens here.
    const std::string str = ui::Str(1.5);
    const std::string strFloat = ui::Str(-0.25f);
    const std::string strExp = ui::Str(1.5e10f);
    const double val = ui::Val("1.5");
    const double valComma = ui::Val("1,5");
    const std::string formatted = ui::Format(1234.5678, "0.00");
    std::setlocale(LC_ALL, saved.c_str());

    EXPECT_EQ(str, " 1.5");
    EXPECT_EQ(strFloat, "-.25");
    EXPECT_EQ(strExp, " 1.5E+10");
    EXPECT_EQ(val, 1.5);
    // Val still stops at the comma, so "1,5" reads as 1 even where the comma is the locale's
    // decimal point.
    EXPECT_EQ(valComma, 1.0);
    EXPECT_EQ(formatted, "1234.57");
}

struct Cp1255Case {
    std::string bytes;
    std::string utf8;
};

TEST(VbText, DecodeCp1255)
{
    // The text conversion is pinned byte by byte; bytes outside the defined set decode to U+FFFD.
    const Cp1255Case cases[] = {
        {"", ""},
        {"plain ASCII\r\n", "plain ASCII\r\n"},
        {"\xF9\xEC\xE5\xED", "שלום"},
        {"\xEE\xE5\xEE\xF0\xE8 = 5", "מומנט = 5"},
        {"\xE0\xFA", "את"}, // both ends of the letter range
        {"\x80\x96\xA4\xAA\xBA", "€–₪×÷"},
        {"\xE1\xC8", "\u05D1\u05B8"}, // bet with qamats
        {"\xFD\xFE", "\u200E\u200F"},
        {"\x81\xFF", "\uFFFD\uFFFD"},
        // Looks like the start of a UTF-8 sequence but is cut short, so it is
        // code page text: alef followed by a no-break space.
        {"\xE0\xA0", "א\u00A0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::decodeCp1255(c.bytes), c.utf8) << "bytes \"" << c.bytes << '"';
}

TEST(VbText, DecodeCp1255PassesUtf8Through)
{
    // Text that is already valid UTF-8, including non-ASCII letters, comes back unchanged rather
    // than being read as code page bytes.
    const std::string utf8 = "\xEF\xBB\xBFקורה 1: L = 5.0 מ'";
    EXPECT_EQ(ui::decodeCp1255(utf8), utf8);
}

TEST(VbText, Cp1255RoundTripsEveryDefinedByte)
{
    // Every byte from 0x01 to 0xFF that decodes to something other than U+FFFD must encode back to
    // that same single byte.
    for (int b = 0x01; b <= 0xFF; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::string decoded = ui::decodeCp1255(byte);
        if (decoded == "\uFFFD")
            continue;
        EXPECT_EQ(ui::toCp1255(decoded), byte) << "byte " << b;
    }
}

TEST(VbText, ToCp1255ReplacesWhatItCannotHold)
{
    // toCp1255 writes one '?' for each character it cannot encode. It also writes one '?' for each
    // byte that is not part of valid UTF-8, so the three-byte encoded surrogate becomes three of
    // them.
    EXPECT_EQ(ui::toCp1255("שלום"), "\xF9\xEC\xE5\xED");
    EXPECT_EQ(ui::toCp1255("a日b"), "a?b");
    EXPECT_EQ(ui::toCp1255("\uFFFD"), "?");
    EXPECT_EQ(ui::toCp1255("x\xFFy"), "x?y");
    EXPECT_EQ(ui::toCp1255("\xED\xA0\x80"), "???"); // encoded surrogate
}

TEST(VbText, LenCountsCharactersNotBytes)
{
    // Len counts characters, not bytes: "אחר 1" is five characters although UTF-8 stores it in
    // eight bytes.
    EXPECT_EQ(ui::Len(""), 0);
    EXPECT_EQ(ui::Len("0.2500"), 6);
    EXPECT_EQ(ui::Len("אחר 1"), 5);
}

} // namespace

// A box or cell shows a number that is not finite as nothing, and any other as the conversion shows it.
TEST(VbText, ANumberThatIsNotFiniteShowsAsAnEmptyBox)
{
    // Both infinities and NaN become empty text in every finite conversion, checked for both the
    // double and the float versions.
    for (double v : {double(INFINITY), -double(INFINITY), double(NAN)}) {
        EXPECT_EQ(ui::finiteFormat(v, "0.000"), "");
        EXPECT_EQ(ui::finiteCStr(v), "");
        EXPECT_EQ(ui::finiteCStr(float(v)), "");
        EXPECT_EQ(ui::finiteStr(float(v)), "");
    }
    // For finite values, including -0.0 and the float-rounded 1e30, each finite conversion must
    // match the plain one exactly.
    for (double v : {0.0, -0.0, -2.5, 1e30, 1.0 / 3}) {
        EXPECT_EQ(ui::finiteFormat(v, "0.000"), ui::Format(v, "0.000"));
        EXPECT_EQ(ui::finiteCStr(v), ui::CStr(v));
        EXPECT_EQ(ui::finiteCStr(float(v)), ui::CStr(float(v)));
        EXPECT_EQ(ui::finiteStr(float(v)), ui::Str(float(v)));
    }
}

TEST(VbText, ANumbersTextRoundsHalfAwayFromZeroToFewerDecimals)
{
    // Rounding works on the digits of the text, half away from zero, so "0.125" becomes "0.13"
    // even though the double 0.125 would round to even. A carry can lengthen the integer part
    // ("9.99" to one decimal gives "10.0"). A result of zero drops its minus sign, and asking for
    // zero decimals also drops the point. Text that is not a plain decimal number, or that already
    // has few enough decimals, is returned unchanged.
    const struct {
        const char* text;
        size_t decimals;
        const char* rounded;
    } cases[] = {
        {"-48756.59766", 4, "-48756.5977"},
        {"-3455.8948", 3, "-3455.895"},
        {"1.2344", 3, "1.234"},
        {"0.125", 2, "0.13"},        // a tie in the text goes away from zero
        {"-0.125", 2, "-0.13"},
        {"9.99", 1, "10.0"},         // the carry reaches the integer part
        {"-99.96", 1, "-100.0"},
        {"9.99", 0, "10"},           // no decimals: no '.'
        {"-49600.0000", 0, "-49600"},
        {" 0.5", 0, " 1"},           // the leading blank of a positive number stays
        {"+2.45", 1, "+2.5"},
        {".96", 1, "1.0"},
        {".46", 1, ".5"},
        {".46", 0, "0"},
        {"-0.0004", 3, "0.000"},     // shows as zero: no sign
        {"-0.04", 0, "0"},
        {"-0.0005", 3, "-0.001"},
        {"1.25", 2, "1.25"},         // as many decimals as it has, or more: as it is
        {"1.25", 5, "1.25"},
        {"1E+30", 0, "1E+30"},       // not a plain decimal number
        {"-1.5E-07", 0, "-1.5E-07"},
        {"12", 0, "12"},
        {"1.2.3", 0, "1.2.3"},
        {"abc.5", 0, "abc.5"},
        {"", 0, ""},
    };
    // decimals is the number of digits to keep after the point, not a width.
    for (const auto& c : cases)
        EXPECT_EQ(ui::roundDecimals(c.text, c.decimals), c.rounded) << '"' << c.text << "\" to " << c.decimals;
}

TEST(VbText, ANumbersTextInExponentFormRoundsHalfAwayFromZeroOnItsDigits)
{
    // The mantissa keeps one digit before the point and the given number of decimals, rounded half
    // away from zero. For example, 123456789012345 to 4 decimals keeps 1.2345|6, which rounds to
    // "1.2346E+14". Leading zeros are not counted as significant digits, written trailing zeros
    // are. Asking for more decimals than the text has significant digits gives nullopt, and so do
    // zero, malformed text and an exponent too large to read.
    const struct {
        const char* text;
        size_t decimals;
        std::optional<std::string> shown;
    } cases[] = {
        {"-21947005974123456789012345678901234.567", 3, "-2.195E+34"},
        {"-21947005974123456789012345678901234.567", 0, "-2E+34"},   // no decimals: no '.'
        {"123456789012345", 4, "1.2346E+14"},                         // an integer, no point
        {" 123456789012345", 2, " 1.23E+14"},                         // Str's leading blank stays
        {"+123456789012345", 1, "+1.2E+14"},
        {"9.9996E+37", 3, "1.000E+38"},                               // the carry grows the exponent
        {"-9.9996E+99", 3, "-1.000E+100"},
        {"99999", 2, "1.00E+05"},
        {"1.2345E+07", 3, "1.235E+07"},                               // a tie in the digits goes away from zero
        {"-1.2345E+07", 3, "-1.235E+07"},
        {"1.2344E+07", 3, "1.234E+07"},
        {" 1.234568E+12", 2, " 1.23E+12"},                            // already in exponent form: its mantissa
        {"1e5", 0, "1E+05"},
        {"1.5E-07", 0, "2E-07"},
        {"0.000123456", 2, "1.23E-04"},                               // leading zeros are no digits
        {".5", 0, "5E-01"},
        {"5.", 0, "5E+00"},
        {"15000000000", 10, "1.5000000000E+10"},                      // written zeros are digits
        {"15000000000", 11, std::nullopt},                            // more than were written
        {"1E+30", 1, std::nullopt},
        {"1E+30", 0, "1E+30"},
        {"0.0000", 0, std::nullopt},                                  // zero has no exponent
        {"-000", 0, std::nullopt},
        {"", 0, std::nullopt},
        {"-", 0, std::nullopt},
        {"1.2.3", 0, std::nullopt},
        {"1E", 0, std::nullopt},
        {"1E+", 0, std::nullopt},
        {"1.5 ", 0, std::nullopt},
        {"1,5", 0, std::nullopt},
        {"1.#INF", 0, std::nullopt},
        {"מס. אלמנט", 0, std::nullopt},
        {"F( 3 )", 0, std::nullopt},
        {"1E+99999999999", 0, std::nullopt},
    };
    // Comparing optionals checks both the presence and the text of each result.
    for (const auto& c : cases)
        EXPECT_EQ(ui::exponentForm(c.text, c.decimals), c.shown) << '"' << c.text << "\" to " << c.decimals;
}
