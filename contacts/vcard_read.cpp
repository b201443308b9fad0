#include "contacts/vcard_read.h"

#include "contacts/contact_columns.h"
#include "contacts/vcard_comment_lines.h"
#include "contacts/vcard_dates.h"
#include "contacts/vcard_escape.h"
#include "contacts/vcard_names.h"
#include "contacts/vcard_text.h"
#include "contacts/vcard_types.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace velmo {

namespace {

// The voice columns in the order in which a telephone that finds its own column taken looks
// for a free one.
const QList<TContactColumn> VoiceColumns = {ccMobile, ccHomePhone, ccWorkPhone};

const QString FaxWord = QStringLiteral("fax");

bool HasWord(const QStringList& words, const QString& word)
{
    return words.contains(word, Qt::CaseInsensitive);
}

TContactColumn PhoneColumn(const QStringList& words)
{
    if (HasWord(words, QStringLiteral("mobile")))
        return ccMobile;
    if (HasWord(words, FaxWord))
        return ccFax;
    if (HasWord(words, QStringLiteral("travail")))
        return ccWorkPhone;
    return ccHomePhone;
}

bool IsPreferred(const TVCardProperty& property)
{
    return property.Types.contains(QStringLiteral("pref")) || property.Parameters.contains(QStringLiteral("PREF"));
}

// The year that a writer's "…-OMIT-YEAR" parameter says stands for no year.
std::optional<int> YearStandsForNone(const TVCardProperty& property)
{
    for (auto parameter = property.Parameters.cbegin(); parameter != property.Parameters.cend(); ++parameter) {
        bool number = false;
        const int year = parameter.value().toInt(&number);
        if (parameter.key().endsWith(QStringLiteral("OMIT-YEAR")) && number)
            return year;
    }
    return std::nullopt;
}

// A date as the French line writes it, or the value as the card gives it when it is no day.
QString DateText(const TVCardProperty& property)
{
    const QString text = OneLine(UnescapeVCardText(property.Value));
    if (property.Parameters.value(QStringLiteral("VALUE")).compare(QStringLiteral("text"), Qt::CaseInsensitive) == 0)
        return text;
    const std::optional<TCardDate> date = ReadVCardDate(text, YearStandsForNone(property));
    return date ? FrenchDate(*date) : text;
}

struct TPhone {
    TContactColumn Column;
    QStringList Words;
    QString Number;
};

struct TAddress {
    QStringList Words;
    TPostalAddress Parts;
    bool Preferred = false;
    bool FillsColumn() const { return !Parts.Street.isEmpty() || !Parts.Locality.isEmpty() || !Parts.Code.isEmpty(); }
};

class TCardReader {
public:
    explicit TCardReader(const QList<TVCardProperty>& properties)
    {
        for (const TVCardProperty& property : properties)
            if (property.Name == GroupLabelPropertyName() && !property.Group.isEmpty())
                groupLabels_.insert(property.Group, OneLine(UnescapeVCardText(property.Value)));
        for (const TVCardProperty& property : properties)
            Read(property);
    }

    TContactFields Fields()
    {
        if (fields_[ccName].isEmpty() && fields_[ccFirstName].isEmpty())
            SplitFormattedName();
        KeepDisplayNames();
        PlacePhones();
        PlaceAddresses();
        // In the order of the kinds, but each organisation's units stay right after it.
        const auto rank = [](TCardLineKind kind) {
            return static_cast<int>(kind == TCardLineKind::Unit ? TCardLineKind::Organisation : kind);
        };
        std::stable_sort(lines_.begin(), lines_.end(),
                         [&](const TCardLine& a, const TCardLine& b) { return rank(a.Kind) < rank(b.Kind); });
        QStringList comments = notes_;
        for (const TCardLine& line : lines_)
            comments += CommentLine(line);
        fields_[ccComments] = CrLfLines(comments.join(u'\n'));
        for (int column = 0; column < ContactColumnCount; ++column)
            if (column != ccComments)
                fields_[column] = OneLine(fields_[column]);
        return fields_;
    }

private:
    QStringList WordsOf(const TVCardProperty& property) const
    {
        return FrenchTypeWords(property.Types, groupLabels_.value(property.Group));
    }

    void AddLine(TCardLineKind kind, const QStringList& words, const QString& value)
    {
        if (!value.trimmed().isEmpty())
            lines_ += TCardLine{kind, words, OneLine(value)};
    }

    // A date that another property already gave (X-ANNIVERSARY beside its labelled X-ABDATE) comes once.
    void AddAnniversary(const QString& date)
    {
        for (const TCardLine& line : std::as_const(lines_))
            if (line.Kind == TCardLineKind::Anniversary && line.Value == date)
                return;
        AddLine(TCardLineKind::Anniversary, {}, date);
    }

    void Read(const TVCardProperty& property)
    {
        const QString& name = property.Name;
        const QString text = OneLine(UnescapeVCardText(property.Value));
        if (name == u"N")
            ReadName(SplitVCardValue(property.Value, u';'));
        else if (name == u"FN" && !text.isEmpty())
            formattedNames_ += text;
        else if (name == u"TEL" && !text.isEmpty())
            ReadPhone(WordsOf(property), text);
        else if (name == u"EMAIL" && !text.isEmpty())
            ReadEMail(WordsOf(property), text);
        else if (name == u"ADR")
            ReadAddress(property);
        else if (name == u"CATEGORIES")
            ReadCategories(property.Value);
        else if (name == u"NOTE" && !text.isEmpty())
            notes_ += UnescapeVCardText(property.Value);
        else if (name == DoorCodePropertyName() && fields_[ccDoorCode].isEmpty())
            fields_[ccDoorCode] = text;
        else if (name == u"ORG")
            ReadOrganisation(Components(property.Value));
        else if (name == u"TITLE")
            AddLine(TCardLineKind::Title, {}, text);
        else if (name == u"ROLE")
            AddLine(TCardLineKind::Role, {}, text);
        else if (name == u"NICKNAME")
            for (const QString& nickname : ListValues(property.Value))
                AddLine(TCardLineKind::Nickname, {}, nickname);
        else if (name == u"URL")
            AddLine(TCardLineKind::Url, WordsOf(property), text);
        else if (name == u"IMPP")
            AddLine(TCardLineKind::Messaging, WordsOf(property), text);
        else if (name == u"RELATED" || name == u"X-ABRELATEDNAMES")
            AddLine(TCardLineKind::Related, WordsOf(property), text);
        else
            ReadDate(property);
    }

    // BDAY (the first), ANNIVERSARY and the labelled dates.
    void ReadDate(const TVCardProperty& property)
    {
        const QString& name = property.Name;
        const QString label = groupLabels_.value(property.Group);
        if (name == u"BDAY" && !birthdayRead_) {
            AddLine(TCardLineKind::Birthday, {}, DateText(property));
            birthdayRead_ = true;
        } else if (name == u"ANNIVERSARY" || name == u"X-ANNIVERSARY" ||
                   (name == u"X-ABDATE" && label == AnniversaryLabel())) {
            AddAnniversary(DateText(property));
        } else if (name == u"X-ABDATE") {
            AddLine(TCardLineKind::OtherDate, WordsOf(property), DateText(property));
        }
    }

    // ORG: the organisation, then its units.
    void ReadOrganisation(const QStringList& components)
    {
        AddLine(TCardLineKind::Organisation, {}, components.value(0));
        for (qsizetype unit = 1; unit < components.size(); ++unit)
            AddLine(TCardLineKind::Unit, {}, components[unit]);
    }

    // A number given as a URI ("tel:+33…") keeps the number only.
    void ReadPhone(const QStringList& words, const QString& text)
    {
        const QString number =
            text.startsWith(QStringLiteral("tel:"), Qt::CaseInsensitive) ? text.mid(4).trimmed() : text;
        phones_.append(TPhone{PhoneColumn(words), words, number});
    }

    // The first e-mail has its column; the others go to the comments.
    void ReadEMail(const QStringList& words, const QString& address)
    {
        if (fields_[ccEmail].isEmpty())
            fields_[ccEmail] = address;
        else
            AddLine(TCardLineKind::Email, words, address);
    }

    // N: family name; given name; additional names; prefixes; suffixes. The first N that names
    // someone is kept, with its other parts; a later one (the name in another script) is kept as
    // a formatted name.
    void ReadName(const QStringList& components)
    {
        if (!fields_[ccName].isEmpty() || !fields_[ccFirstName].isEmpty()) {
            otherNames_ += components;
            return;
        }
        fields_[ccName] = UnescapeVCardText(components.value(0)).trimmed();
        fields_[ccFirstName] = UnescapeVCardText(components.value(1)).trimmed();
        middleName_ = ListValues(components.value(2)).join(QStringLiteral(", "));
        prefix_ = ListValues(components.value(3)).join(QStringLiteral(", "));
        suffix_ = ListValues(components.value(4)).join(QStringLiteral(", "));
    }

    // Without N, the formatted name gives the first name before its last space and the name after it.
    void SplitFormattedName()
    {
        const QString formattedName = formattedNames_.value(0);
        if (formattedName == NoNameCardText())
            return;
        const qsizetype space = formattedName.lastIndexOf(u' ');
        fields_[ccName] = formattedName.mid(space + 1);
        fields_[ccFirstName] = space < 0 ? QString() : formattedName.left(space).trimmed();
    }

    // The formatted name is kept when the parts of the name do not give it, and every formatted
    // name when there are several (the same name in other scripts).
    void KeepDisplayNames()
    {
        AddLine(TCardLineKind::Prefix, {}, prefix_);
        AddLine(TCardLineKind::MiddleName, {}, middleName_);
        AddLine(TCardLineKind::Suffix, {}, suffix_);
        const QString given = FormattedNameOf(prefix_, fields_[ccFirstName], middleName_, fields_[ccName], suffix_);
        QStringList names = formattedNames_;
        for (const QStringList& other : std::as_const(otherNames_))
            if (const QString name = OtherName(other); !name.isEmpty() && !names.contains(name))
                names += name;
        if (names.size() == 1 && names.first().simplified() == given.simplified())
            return;
        if (formattedNames_.isEmpty() && !names.isEmpty())
            names.prepend(given); // the name of the fields comes first, as its formatted name
        for (const QString& name : std::as_const(names))
            AddLine(TCardLineKind::DisplayName, {}, name);
    }

    // A later N as a formatted name; nothing when a formatted name already holds each of its parts.
    QString OtherName(const QStringList& components) const
    {
        QStringList parts;
        for (const int part : {3, 1, 2, 0, 4})
            if (const QString text = ListValues(components.value(part)).join(u' '); !text.isEmpty())
                parts += text;
        const bool written = std::any_of(formattedNames_.cbegin(), formattedNames_.cend(), [&](const QString& name) {
            return std::all_of(parts.cbegin(), parts.cend(), [&](const QString& part) { return name.contains(part); });
        });
        return written ? QString() : parts.join(u' ');
    }

    // ADR: post office box; extended address; street; locality; region; postal code; country.
    void ReadAddress(const TVCardProperty& property)
    {
        const QStringList components = Components(property.Value);
        TAddress address;
        address.Words = WordsOf(property);
        address.Preferred = IsPreferred(property);
        address.Parts.Street =
            JoinedNonEmpty({OneLine(components.value(0)), OneLine(components.value(1)), OneLine(components.value(2))});
        address.Parts.Locality = OneLine(components.value(3));
        address.Parts.Region = OneLine(components.value(4));
        address.Parts.Code = OneLine(components.value(5));
        address.Parts.Country = OneLine(components.value(6));
        if (address.FillsColumn() || !address.Parts.Region.isEmpty() || !address.Parts.Country.isEmpty())
            addresses_ += address;
    }

    // The columns take the preferred address that fills one, else the first that does, else the
    // first; its region, country and type, and the other addresses, go to the comments.
    void PlaceAddresses()
    {
        if (addresses_.isEmpty())
            return;
        const auto preferredFilling = [](const TAddress& a) { return a.Preferred && a.FillsColumn(); };
        auto kept = std::find_if(addresses_.cbegin(), addresses_.cend(), preferredFilling);
        if (kept == addresses_.cend())
            kept =
                std::find_if(addresses_.cbegin(), addresses_.cend(), [](const TAddress& a) { return a.FillsColumn(); });
        if (kept == addresses_.cend())
            kept = addresses_.cbegin();
        fields_[ccAddress] = kept->Parts.Street;
        fields_[ccCity] = kept->Parts.Locality;
        fields_[ccZip] = kept->Parts.Code;
        AddLine(TCardLineKind::Region, {}, kept->Parts.Region);
        AddLine(TCardLineKind::Country, {}, kept->Parts.Country);
        if (kept->Words != QStringList{QStringLiteral("domicile")})
            AddLine(TCardLineKind::AddressType, {}, kept->Words.join(QStringLiteral(", ")));
        for (auto other = addresses_.cbegin(); other != addresses_.cend(); ++other)
            if (other != kept)
                AddLine(TCardLineKind::Address, other->Words, AddressLineValue(other->Parts));
    }

    // The first category is the type; the others go to the comments.
    void ReadCategories(const QString& value)
    {
        for (const QString& category : ListValues(value)) {
            if (fields_[ccType].isEmpty())
                fields_[ccType] = category;
            else
                AddLine(TCardLineKind::Category, {}, category);
        }
    }

    // Each telephone takes its own column when free; those left take the next free voice column
    // after their own (a fax only the fax column), and the rest go to the comments.
    void PlacePhones()
    {
        QList<TPhone> left;
        for (const TPhone& phone : std::as_const(phones_)) {
            if (fields_[phone.Column].isEmpty())
                fields_[phone.Column] = phone.Number;
            else
                left += phone;
        }
        for (const TPhone& phone : std::as_const(left)) {
            if (const std::optional<TContactColumn> column = FreeVoiceColumnAfter(phone.Column)) {
                fields_[*column] = phone.Number;
            } else if (phone.Column == ccFax) {
                QStringList words = phone.Words;
                words.removeAll(FaxWord);
                AddLine(TCardLineKind::Fax, words, phone.Number);
            } else {
                AddLine(TCardLineKind::Phone, phone.Words, phone.Number);
            }
        }
    }

    std::optional<TContactColumn> FreeVoiceColumnAfter(TContactColumn column) const
    {
        const qsizetype own = VoiceColumns.indexOf(column);
        if (own < 0)
            return std::nullopt;
        for (qsizetype step = 1; step < VoiceColumns.size(); ++step) {
            const TContactColumn next = VoiceColumns[(own + step) % VoiceColumns.size()];
            if (fields_[next].isEmpty())
                return next;
        }
        return std::nullopt;
    }

    TContactFields fields_ = TContactFields(ContactColumnCount);
    QHash<QString, QString> groupLabels_;
    QStringList formattedNames_;
    QList<QStringList> otherNames_; // the parts of the later N
    QString prefix_;
    QString middleName_;
    QString suffix_;
    QList<TPhone> phones_;
    QList<TAddress> addresses_;
    QStringList notes_;
    QList<TCardLine> lines_;
    bool birthdayRead_ = false;
};

} // namespace

TContactFields ReadCard(const QList<TVCardProperty>& properties)
{
    return TCardReader(properties).Fields();
}

} // namespace velmo
