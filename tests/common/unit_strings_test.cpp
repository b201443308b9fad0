#include "common/errors/error.h"
#include "common/unit_strings.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmo {
namespace {

struct ReplaceCase {
    const char* Text;
    const char* Pattern;
    const char* Replacement;
    const char* Expected;
};

TEST(ReplaceAll, ReplacesEveryOccurrenceWithoutRescanning)
{
    const ReplaceCase cases[] = {
        {"aaaa", "aa", "a", "aa"},
        {"abc", "", "x", "abc"},
        {"a;b;c", ";", "[kiv_pv]", "a[kiv_pv]b[kiv_pv]c"},
        {"Abc abc", "abc", "X", "Abc X"},
        {"", "a", "b", ""},
        {"xyz", "xyz", "", ""},
    };
    for (const ReplaceCase& c : cases)
        EXPECT_EQ(ReplaceAll(QString::fromUtf8(c.Text), QString::fromUtf8(c.Pattern), QString::fromUtf8(c.Replacement)),
                  QString::fromUtf8(c.Expected))
            << c.Text << " / " << c.Pattern;
}

struct SplitCase {
    const char* Text;
    const char* Separator;
    QStringList Expected;
};

TEST(SplitText, KeepsEmptyPartsAndDropsWholeSeparators)
{
    const SplitCase cases[] = {
        {"", ";", {}},
        {"abc", ";", {"abc"}},
        {"a;;b;", ";", {"a", "", "b", ""}},
        {"Pierre et Paul et Jacques", " et ", {"Pierre", "Paul", "Jacques"}},
        {"48;50;-2;20", ";", {"48", "50", "-2", "20"}},
    };
    for (const SplitCase& c : cases) {
        QStringList list{QStringLiteral("stale")};
        SplitText(list, QString::fromUtf8(c.Text), QString::fromUtf8(c.Separator));
        EXPECT_EQ(list, c.Expected) << c.Text;
    }
}

TEST(IsNumber, AcceptsTheStandardRealFormOnly)
{
    const std::pair<const char*, bool> cases[] = {
        {"12", true},  {"-3.5", true}, {"1e3", true},  {"  +7", true}, {"2.5E-2", true}, {".5", true},
        {"", false},   {"12a", false}, {"3,5", false}, {"1e", false},  {"12 ", false},   {"-", false},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(IsNumber(QString::fromUtf8(text)), expected) << '"' << text << '"';
}

TEST(StrToInt, WholeNumbersOnlyWithTheTextInTheError)
{
    EXPECT_EQ(StrToInt(QStringLiteral(" -0 ")), 0);
    EXPECT_EQ(StrToInt(QStringLiteral("2024")), 2024);
    for (const char* text : {"", "12a", "3.5", "-"}) {
        try {
            StrToInt(QString::fromUtf8(text));
            ADD_FAILURE() << text;
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

TEST(Password, HexFormAndRoundTrip)
{
    EXPECT_EQ(BytesToHex("abc"), QStringLiteral("616263"));
    const QString key = BuiltInPasswordKey();
    ASSERT_EQ(key.size(), 64);
    // Bytes equal to the key characters in use scramble to zero bytes and must come back.
    const QString keyEcho = key.mid(1, 4) + key.left(1) + key.mid(1, 2);
    for (const QString& p : {QString(), QStringLiteral("s3cret"), QStringLiteral("éàç ü€"), keyEcho}) {
        const QString stored = EncodePassword(p);
        EXPECT_EQ(stored.size(), 2 * p.size()) << p.toStdString();
        EXPECT_EQ(stored, stored.toLower());
        EXPECT_EQ(DecodePassword(stored), p) << p.toStdString();
    }
    EXPECT_TRUE(XorWithKey(keyEcho.toLatin1()).count('\0') == keyEcho.size());
}

TEST(Password, OddLengthLosesLastCharacterAndBadPairsThrow)
{
    const QString stored = EncodePassword(QStringLiteral("abcd"));
    EXPECT_EQ(DecodePassword(stored + u'7'), QStringLiteral("abcd"));
    EXPECT_EQ(DecodePassword(stored.left(7)), QStringLiteral("abc"));
    EXPECT_EQ(HexToBytes(QStringLiteral("4A4b")), QByteArray("JK"));
    EXPECT_THROW(DecodePassword(QStringLiteral("zz12")), EConvertError);
    EXPECT_THROW(HexToBytes(QStringLiteral("12 3")), EConvertError);
}

TEST(Password, KeyComesFromItsFirstFiveCharacters)
{
    const QString stored = EncodePassword(QStringLiteral("motdepasse"));
    EXPECT_FALSE(SetPasswordKey(QStringLiteral("ABCD")));
    EXPECT_EQ(EncodePassword(QStringLiteral("motdepasse")), stored);
    ASSERT_TRUE(SetPasswordKey(QStringLiteral("0123456789")));
    EXPECT_NE(EncodePassword(QStringLiteral("motdepasse")), stored);
    ASSERT_TRUE(SetPasswordKey(QStringLiteral("01234FFFFF")));
    EXPECT_EQ(DecodePassword(EncodePassword(QStringLiteral("x"))), QStringLiteral("x"));
    SetPasswordKey(BuiltInPasswordKey());
    EXPECT_EQ(EncodePassword(QStringLiteral("motdepasse")), stored);
}

TEST(AsciiLetters, OnlyTheLettersAToZChangeCase)
{
    EXPECT_EQ(UpperAsciiLetters(QStringLiteral("Saint-Étienne é ß 12")), QStringLiteral("SAINT-ÉTIENNE é ß 12"));
    EXPECT_EQ(LowerAsciiLetters(QStringLiteral("TÉL. Perso É")), QStringLiteral("tÉl. perso É"));
}

TEST(ForEachCodePoint, APairIsOneCodePointAndALoneHalfIsItsOwn)
{
    // "a", an emoji (a pair), a high half before a letter, "b", a low half alone, a high half last.
    QString text = QStringLiteral("a😀");
    text += QChar(0xD83D);
    text += QStringLiteral("b");
    text += QChar(0xDE00);
    text += QChar(0xD800);
    std::vector<char32_t> codes;
    QStringList units;
    ForEachCodePoint(text, [&](char32_t code, QStringView written) {
        codes.push_back(code);
        units.append(written.toString());
    });
    EXPECT_EQ(codes, (std::vector<char32_t>{U'a', 0x1F600, 0xD83D, U'b', 0xDE00, 0xD800}));
    EXPECT_EQ(units.join(QString()), text);
    EXPECT_EQ(units[1], QStringLiteral("😀"));
}

} // namespace
} // namespace velmo
