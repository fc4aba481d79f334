// Saved dealer pages read into shops: one page of our own per layout, the same page in other
// encodings, hostile pages, and the rules that prepare a shop for the comparison.
#include "database/business/Haendlerseiten.h"
#include "database/business/HaendlerseitenImport.h"
#include "database/business/KontakteAltImport.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace korv;
using namespace Qt::StringLiterals;

namespace korv {
// GoogleTest finds this through argument-dependent lookup, so it has to stand in the namespace of
// the type it prints. With it a failed list comparison shows the shops as readable lines instead
// of raw bytes. The ten fields come in the same order as the arguments of L, which makes a failure
// easy to set beside the table.
void PrintTo(const TLaden& l, std::ostream* os)
{
    *os << QStringList{l.Name, l.Inhaber, l.Adresse1, l.Adresse2, l.PLZ, l.Ort, l.Land, l.Festnetz, l.EMail, l.Web}
               .join(u" | "_s)
               .toStdString();
}
} // namespace korv

namespace {

// Returns the raw bytes, since the character set is part of what is tested. A missing file is
// recorded as a failure but does not stop the test: readAll on the unopened file gives an empty
// array, and the caller goes on with that.
QByteArray Seite(const QString& Name)
{
    QFile f(QStringLiteral(KORV_TESTDATEN "/haendlerseiten/") + Name);
    // ADD_FAILURE and not ASSERT_TRUE, because the fatal assertions return without a value and
    // compile only in functions returning void.
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "Seite fehlt: " << Name.toStdString();
    return f.readAll();
}

// The whole path of a saved page: schema looked up by its key, bytes loaded, decoded to text, text
// read into shops. An unknown key is recorded as a failure and gives an empty list, so the null
// schema is never dereferenced.
QList<TLaden> Lesen(const QString& Kennung, const QString& Datei)
{
    const THaendlerseitenSchema* s = HaendlerseitenSchema(Kennung);
    if (!s) {
        ADD_FAILURE() << "Seitenart fehlt: " << Kennung.toStdString();
        return {};
    }
    return HaendlerseiteLesen(*s, HaendlerseiteDekodieren(Seite(Datei)));
}

// Name, owner, street, second line, postcode, town, country, phone, e-mail, web.
TLaden L(const char16_t* Name, const char16_t* Inhaber, const char16_t* Adresse1, const char16_t* Adresse2,
         const char16_t* PLZ, const char16_t* Ort, const char16_t* Land, const char16_t* Festnetz,
         const char16_t* EMail, const char16_t* Web)
{
    // fromUtf16 without a length reads up to the terminating zero, so each argument must be a
    // terminated literal and an empty field is written u"" rather than nullptr.
    auto t = [](const char16_t* s) { return QString::fromUtf16(s); };
    // The values are handed over by position and all are strings, so two swapped fields would
    // still compile and only show up as a failed comparison.
    return {t(Name), t(Inhaber), t(Adresse1), t(Adresse2), t(PLZ), t(Ort), t(Land), t(Festnetz), t(EMail), t(Web)};
}

// One page and what must be read from it. The other page tests draw on the same table: the cut
// pages need at least two shops before the last one, and the encoding test picks its entry by
// index.
struct TSeitenFall {
    // Serves twice: as the key of the schema and, with ".htm" added, as the name of the test page.
    // A new layout needs both under the same word.
    const char* Kennung;
    // In the order of the page, since the lists are compared element by element. The last name
    // must also occur literally in the decoded page, because the cut-page test searches for it
    // there.
    QList<TLaden> Laeden;
};

// Each page lists three shops (some also shops a layout must pass over); the last one counts too.
const TSeitenFall SeitenFaelle[] = {
    {"ueberschriftzeilen",
     {L(u"Radhaus Eins", u"", u"Lindenstr. 9", u"", u"12345", u"Beispielstadt", u"", u"030 111", u"", u"www.radhaus-eins.de"),
      L(u"Zweirad Zwei", u"", u"Am Markt 2", u"", u"23456", u"Musterdorf", u"", u"040 222", u"", u""),
      L(u"Räder Drei", u"", u"Ringweg 3", u"", u"34567", u"Probeheim", u"", u"050 333", u"", u"")}},
    {"infofenster",
     {L(u"Radhaus Eins", u"", u"Lindenstr. 9", u"", u"12345", u"Beispielstadt", u"Deutschland", u"030 111",
        u"eins@radhaus-eins.de", u"www.radhaus-eins.de"),
      L(u"Zweirad Zwei", u"", u"Am Markt 2", u"", u"23456", u"Musterdorf", u"Deutschland", u"040 222", u"", u""),
      L(u"Räder Drei", u"", u"Ringweg 3", u"", u"34567", u"Probeheim", u"Österreich", u"", u"drei@raeder-drei.at", u"")}},
    {"datenliste", // the foreign shop is passed over
     {L(u"Radhaus Eins", u"", u"Lindenstr. 9", u"Hinterhof", u"12345", u"Beispielstadt", u"Germany", u"030-111",
        u"eins@radhaus-eins.de", u"http://www.radhaus-eins.de"),
      L(u"Zweirad Zwei", u"", u"Am Markt 2", u"", u"23456", u"Musterdorf", u"Germany", u"040 222", u"", u""),
      L(u"Räder Drei", u"", u"Ringweg 3", u"", u"34567", u"Probeheim", u"Germany", u"", u"drei@raeder-drei.de", u"")}},
    {"visitenkarten", // Windows-1252 as declared; the card behind the region's end is not read
     {L(u"Radhaus Eins", u"", u"Lindenstr. 9", u"", u"12345", u"Beispielstadt", u"", u"030/111-0",
        u"eins@radhaus-eins.de", u"http://www.radhaus-eins.de"),
      L(u"Zweirad Zwei", u"", u"Am Markt 2", u"", u"23456", u"Musterdorf", u"", u"040222", u"", u""),
      L(u"Räder Drei", u"", u"Ringweg 3", u"", u"34567", u"Probeheim", u"", u"050333", u"", u"")}},
    {"zwischenueberschriften", // the phone stands on the line behind its shop
     {L(u"Radhaus Eins", u"", u"Lindenstr. 9", u"", u"12345", u"Beispielstadt", u"", u"030 111",
        u"eins@radhaus-eins.de", u"www.radhaus-eins.de"),
      L(u"Zweirad Zwei", u"", u"Am Markt 2", u"", u"23456", u"Musterdorf", u"", u"040 222", u"", u""),
      L(u"Räder Drei", u"", u"Ringweg 3", u"", u"34567", u"Probeheim", u"", u"050 333", u"", u"")}},
    {"markerliste", // the mail stays as written; the record without title ends the list
     {L(u"Radhaus Eins", u"", u"Lindenstr. 9", u"", u"12345", u"Beispielstadt", u"", u"030 111",
        u"eins (at) radhaus-eins.de", u"www.radhaus-eins.de"),
      L(u"Zweirad Zwei", u"", u"Am Markt 2", u"", u"23456", u"Musterdorf", u"", u"040 222", u"", u""),
      L(u"Räder Drei", u"", u"Ringweg 3", u"", u"34567", u"Probeheim", u"", u"050 333", u"", u"")}},
    {"skriptdaten",
     {L(u"Radhaus Eins", u"", u"Lindenstr. 9", u"", u"12345", u"Beispielstadt", u"", u"030 111",
        u"eins@radhaus-eins.de", u"www.radhaus-eins.de"),
      L(u"Zweirad Zwei", u"", u"Am Markt 2", u"", u"23456", u"Musterdorf", u"", u"040 222", u"", u""),
      L(u"Räder Drei", u"", u"Ringweg 3", u"", u"34567", u"Probeheim", u"", u"050 333", u"", u"")}},
    {"aufklapper",
     {L(u"Radhaus Eins", u"", u"Lindenstr. 9", u"", u"12345", u"Beispielstadt", u"", u"", u"eins@radhaus-eins.de",
        u"www.radhaus-eins.de"),
      L(u"Zweirad Zwei", u"", u"Am Markt 2", u"", u"23456", u"Musterdorf", u"", u"", u"zwei@zweirad-zwei.de", u""),
      L(u"Räder Drei", u"", u"Ringweg 3", u"", u"34567", u"Probeheim", u"", u"", u"drei@raeder-drei.de", u"")}},
    {"entfernungen", // countries translated; the entry without name ends the cutting
     {L(u"Radhaus Eins", u"", u"Lindenstr. 9", u"", u"12345", u"Beispielstadt", u"Deutschland", u"030 111",
        u"eins@radhaus-eins.de", u""),
      L(u"Fiets Twee", u"", u"Dorpstraat 2", u"", u"1234AB", u"Voorbeeld", u"Niederlande", u"0031 20 222", u"", u""),
      L(u"Räder Drei", u"", u"Ringweg 3", u"", u"3456", u"Probeheim", u"Österreich", u"0043 1 333",
        u"drei@raeder-drei.at", u"")}},
    {"absaetze", // owner, street and town from the end of the block; no owner line: no owner
     {L(u"Radhaus Eins", u"Max Muster", u"Lindenstr. 9", u"", u"12345", u"Beispielstadt", u"", u"030 111",
        u"eins@radhaus-eins.de", u"http://www.radhaus-eins.de"),
      L(u"Zweirad Zwei", u"", u"Am Markt 2", u"", u"23456", u"Musterdorf", u"", u"040 222", u"", u""),
      L(u"Räder Drei", u"", u"Ringweg 3", u"", u"34567", u"Probeheim", u"", u"050 333", u"", u"")}},
    {"kartenbloecke", // the heading's number goes; the page gives no postcode
     {L(u"Radhaus Eins", u"", u"Lindenstr. 9", u"", u"", u"Beispielstadt", u"", u"030 111", u"eins@radhaus-eins.de",
        u"www.radhaus-eins.de"),
      L(u"Zweirad Zwei", u"", u"Am Markt 2", u"", u"", u"Musterdorf", u"", u"040 222", u"", u""),
      L(u"Radhaus Muster", u"", u"Ringweg 3", u"", u"", u"", u"", u"050 333", u"", u"")}},
    {"zweispaltig", // a mail link in the web place is no web address
     {L(u"Radhaus Eins", u"", u"Lindenstr. 9", u"", u"12345", u"Beispielstadt", u"", u"030 111",
        u"eins@radhaus-eins.de", u"http://www.radhaus-eins.de"),
      L(u"Zweirad Zwei", u"", u"Am Markt 2", u"", u"23456", u"Musterdorf", u"", u"040 222", u"zwei@zweirad-zwei.de", u""),
      L(u"Räder Drei", u"", u"Ringweg 3", u"", u"34567", u"Probeheim", u"", u"050 333", u"", u"")}},
    {"teaser",
     {L(u"Radhaus Eins", u"", u"Lindenstr. 9", u"", u"12345", u"Beispielstadt", u"", u"030 111",
        u"eins@radhaus-eins.de", u"http://www.radhaus-eins.de"),
      L(u"Zweirad Zwei", u"", u"Am Markt 2", u"", u"23456", u"Musterdorf", u"", u"040 222", u"",
        u"http://www.zweirad-zwei.de"),
      L(u"Räder Drei", u"", u"Ringweg 3", u"", u"34567", u"Probeheim", u"", u"050 333", u"",
        u"http://www.raeder-drei.de")}},
};

// Works in both directions: each entry of the table is read and compared, then the schemas and
// sources of the program are walked. A layout added there without an entry in SeitenFaelle
// therefore fails here.
TEST(Haendlerseiten, JedeSeitenartLiestIhreDreiLaeden)
{
    QStringList Geprueft;
    for (const TSeitenFall& f : SeitenFaelle) {
        SCOPED_TRACE(f.Kennung);
        const QString k = QString::fromLatin1(f.Kennung);
        EXPECT_EQ(Lesen(k, k + u".htm"_s), f.Laeden);
        Geprueft << k;
    }
    // Every layout of the table has its page here, and every source reads a known layout.
    for (const THaendlerseitenSchema& s : HaendlerseitenSchemata())
        EXPECT_TRUE(Geprueft.contains(s.Kennung)) << s.Kennung.toStdString();
    // Grows as the loop runs, so each source is compared only with those before it. That is enough
    // to find a pair, and names that differ only in upper and lower case count as a pair.
    QStringList Namen;
    for (const THaendlerQuelle& q : HaendlerQuellen()) {
        EXPECT_NE(HaendlerseitenSchema(q.Schema), nullptr) << q.Name.toStdString();
        EXPECT_FALSE(Namen.contains(q.Name, Qt::CaseInsensitive)) << q.Name.toStdString();
        Namen << q.Name;
    }
}

TEST(Haendlerseiten, DieselbeSeiteInJederKodierung)
{
    // The index is the position in SeitenFaelle, counted from 0. The assertion that follows stops
    // the test when an entry is inserted or moved before it, instead of comparing with the shops
    // of another layout.
    const QList<TLaden> Erwartet = SeitenFaelle[7].Laeden;
    ASSERT_EQ(QString::fromLatin1(SeitenFaelle[7].Kennung), u"aufklapper"_s);
    // Without declaration Windows-1252; a byte-order mark wins; a page declared UTF-8 with
    // Windows-1252 bytes in it is read as Windows-1252 and the UTF-8 pairs are repaired.
    for (const char* Datei : {"aufklapper_ohne_angabe.htm", "aufklapper_bom.htm", "aufklapper_utf16.htm",
                              "aufklapper_gemischt.htm"}) {
        SCOPED_TRACE(Datei);
        EXPECT_EQ(Lesen(u"aufklapper"_s, QString::fromLatin1(Datei)), Erwartet);
    }
}

// Works on small byte strings without any layout, so a failure here points to the decoding and not
// to the reading of shops. A byte-order mark is gone from the resulting text, while a charset
// declaration stays in it.
TEST(Haendlerseiten, ZeichensatzDerSeite)
{
    const struct {
        // Literals are split after a hex escape where a letter such as "d" follows, because the
        // escape would otherwise swallow it as a further digit. The two UTF-16 cases contain zero
        // bytes and so give their length: 2 bytes of mark and 4 of text make 6.
        QByteArray Bytes;
        QString Text;
    } Faelle[] = {
        {"R\xe4" "der", u"Räder"_s},                                        // no declaration: 1252
        {"R\xc3\xa4" "der", u"RÃ¤der"_s},                                   // no declaration: 1252 too
        {"<meta charset=\"utf-8\">R\xc3\xa4" "der", u"<meta charset=\"utf-8\">Räder"_s},
        {"<meta charset=utf-8>R\xe4" "der", u"<meta charset=utf-8>Räder"_s}, // not UTF-8 after all
        {"<meta charset='windows-1250'>\xb9", u"<meta charset='windows-1250'>ą"_s},
        {"<meta charset=\"iso-8859-1\">\xe4", u"<meta charset=\"iso-8859-1\">ä"_s},
        {"\xef\xbb\xbf" "R\xc3\xa4" "der", u"Räder"_s},
        {QByteArray("\xff\xfe" "R\0\xe4\0", 6), u"Rä"_s},
        {QByteArray("\xfe\xff\0R\0\xe4", 6), u"Rä"_s},
        {"", u""_s},
    };
    // The message shows the input as hex, since bytes of mixed encodings cannot be printed as one
    // readable text.
    for (const auto& f : Faelle)
        EXPECT_EQ(HaendlerseiteDekodieren(f.Bytes), f.Text) << f.Bytes.toHex().toStdString();
}

// Hostile pages: whatever they hold, reading ends, and every shop found is a whole one of its
// layout (a name where the layout requires one, no line break in a field).
void Pruefen(const THaendlerseitenSchema& s, const QString& Text)
{
    // That reading ends is checked simply by this call returning; a reader that loops would hang
    // the test here. An empty list is a valid result, so the loop below may check nothing.
    const QList<TLaden> l = HaendlerseiteLesen(s, Text);
    for (const TLaden& x : l) {
        // Layouts without this flag may deliver a shop with an empty name, so the check would be
        // wrong for them.
        if (s.NameNoetig) {
            EXPECT_FALSE(x.Name.isEmpty());
        }
        for (const QString& f : {x.Name, x.Adresse1, x.PLZ, x.Ort, x.Festnetz, x.EMail, x.Web})
            EXPECT_FALSE(f.contains(u'\n') || f.contains(u'\r'));
    }
}

// Two kinds of cut: many blind ones, where only the general rules of Pruefen must hold, and one
// chosen cut, where the shops before it are known and compared exactly.
TEST(Haendlerseiten, AbgeschnitteneSeiten)
{
    for (const TSeitenFall& f : SeitenFaelle) {
        SCOPED_TRACE(f.Kennung);
        const THaendlerseitenSchema* s = HaendlerseitenSchema(QString::fromLatin1(f.Kennung));
        ASSERT_NE(s, nullptr);
        const QString Text = HaendlerseiteDekodieren(Seite(QString::fromLatin1(f.Kennung) + u".htm"_s));
        // Begins with the empty text at n = 0. Steps of 17 characters land at changing places
        // inside tags, markers and fields without the cost of trying every length.
        for (qsizetype n = 0; n < Text.size(); n += 17)
            Pruefen(*s, Text.left(n));
        // Cut inside the last shop: the shops before it are read as they were.
        const qsizetype Letzter = Text.lastIndexOf(f.Laeden.last().Name);
        // A name that is not found gives -1, and left(-1) returns the whole text. The comparison
        // below would then pass on an uncut page, so this must be ruled out first.
        ASSERT_GT(Letzter, 0);
        const QList<TLaden> Teil = HaendlerseiteLesen(*s, Text.left(Letzter));
        // Whether the remains of the third shop still count as one depends on the layout, so two
        // or more are accepted and only the first two are compared. Without this fatal check a
        // short list would only fail later and less clearly.
        ASSERT_GE(Teil.size(), 2);
        EXPECT_EQ(Teil.mid(0, 2), f.Laeden.mid(0, 2));
    }
}

TEST(Haendlerseiten, ZehnMegabyteInEinerZeileUndVerschachtelteMarken)
{
    // 10 * 1024 * 1024 is 10,485,760 characters, and a QString holds two bytes for each. Reading
    // that is much slower than linear in the length shows here as a test that hardly ends.
    const QString Fuell(10 * 1024 * 1024, u'x');
    for (const THaendlerseitenSchema& s : HaendlerseitenSchemata()) {
        SCOPED_TRACE(s.Kennung.toStdString());
        // Built from the strings of the schema itself, so each layout is attacked with the markers
        // it really looks for and not with text it would skip at once.
        const QString Kopf = s.Vorlauf + u'\n' + s.Start + u'\n';
        // No end marker, nothing but filler behind the markers.
        Pruefen(s, Kopf + s.Marke + Fuell);
        // One line of shop markers, ten megabytes long.
        QString Marken;
        // The loop adds whole pieces and can end somewhat beyond the size of the filler; the extra
        // 64 characters leave room for that, so the string need not grow step by step.
        Marken.reserve(Fuell.size() + 64);
        // Ends for any schema: even with an empty Marke each round adds the 31 characters of the
        // fixed part.
        while (Marken.size() < Fuell.size())
            Marken += s.Marke + u"\"title\":\"a\",\"<strong>a</strong>"_s;
        Pruefen(s, Kopf + Marken);
        // Markers inside markers and inside the field markers.
        QString Verschachtelt = Kopf;
        // Each round places half a marker directly before a whole one, so a search that gives up
        // its partial match at the wrong place would miss the whole marker.
        for (int i = 0; i < 50; ++i)
            Verschachtelt += s.Marke + s.Start + s.Marke.left(s.Marke.size() / 2) + s.Marke + s.Ende;
        for (const TSchritt& t : s.Schritte)
            Verschachtelt += t.A + t.A + t.B + s.Marke + t.B + u'\n';
        Pruefen(s, Verschachtelt + s.Ende);
    }
}

// The callback is asked with the running number of the shop, counted from 1, and stops the reading
// by returning true. The flag tells a stopped reading from one that reached the end, which the
// returned list alone cannot.
TEST(Haendlerseiten, AbbrechenHaeltDasLesenAn)
{
    const THaendlerseitenSchema* s = HaendlerseitenSchema(u"zweispaltig"_s);
    const QString Text = HaendlerseiteDekodieren(Seite(u"zweispaltig.htm"_s));
    QList<int> Gefragt;
    bool Abgebrochen = false;
    const QList<TLaden> l = HaendlerseiteLesen(
        *s, Text,
        [&](int n) {
            // The numbers are collected to show that nothing is asked after the answer true: 1 is
            // answered with false, 2 with true, and 3 never comes.
            Gefragt << n;
            return n == 2;
        },
        &Abgebrochen);
    EXPECT_TRUE(Abgebrochen);
    // The braces stand in parentheses because the preprocessor would otherwise split the macro's
    // arguments at the comma.
    EXPECT_EQ(Gefragt, (QList<int>{1, 2}));
    // The shop at which the reading was stopped is not part of the result: stopping at 2 leaves
    // one shop, and the one read before is kept.
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].Name, u"Radhaus Eins"_s);
}

// A German prefix at the start becomes a single 0 and the blanks behind it go: "0049  30 1" gives
// "030 1". The same digits further inside stay, as in "040 0049 12". Another country's prefix
// empties the number.
TEST(HaendlerRegeln, TelefonNurAmAnfangInlaendisch)
{
    const struct {
        QString Ein, Aus;
        // False for the foreign numbers: TelefonNormieren then empties the mail address together
        // with the phone, as for "+31 20 222".
        bool MailBleibt;
    } Faelle[] = {
        {u"+49 30 1234"_s, u"030 1234"_s, true},   {u"0049 123 45678"_s, u"0123 45678"_s, true},
        {u"+4930123"_s, u"030123"_s, true},        {u"0049  30 1"_s, u"030 1"_s, true},
        {u"030 4900491"_s, u"030 4900491"_s, true}, {u"040 0049 12"_s, u"040 0049 12"_s, true},
        {u"  040 222 "_s, u"040 222"_s, true},     {u""_s, u""_s, true},
        {u"+31 20 222"_s, u""_s, false},           {u"0031 20 222"_s, u""_s, false},
    };
    for (const auto& f : Faelle) {
        // Both arguments are changed in place, so each case gets fresh copies. The mail starts
        // filled; otherwise an emptied one could not be told from one left alone.
        QString t = f.Ein, m = u"a@b.de"_s;
        TelefonNormieren(t, m);
        EXPECT_EQ(t, f.Aus) << f.Ein.toStdString();
        EXPECT_EQ(m.isEmpty(), !f.MailBleibt) << f.Ein.toStdString();
    }
}

TEST(HaendlerRegeln, StrasseWebLandMail)
{
    const struct {
        // Wort is the spelling to be replaced, given in small letters and found in any case. The
        // result keeps the case of the place: "Lindenstr." becomes "Lindenstraße",
        // "Karl-Kunz-Str." becomes "Karl-Kunz-Straße". An address without the word stays as it is.
        QString Ein, Wort, Aus;
    } Strassen[] = {
        {u"Lindenstr. 9"_s, u"str."_s, u"Lindenstraße 9"_s},
        {u"Lindenstrasse 9"_s, u"strasse"_s, u"Lindenstraße 9"_s},
        {u"Haupt Strasse 1"_s, u"strasse"_s, u"Haupt Straße 1"_s},
        {u"Karl-Kunz-Str. 3"_s, u"str."_s, u"Karl-Kunz-Straße 3"_s},
        {u"Am Markt 2"_s, u"str."_s, u"Am Markt 2"_s},
    };
    for (const auto& f : Strassen) {
        QString a = f.Ein;
        StrassenwortNormieren(a, f.Wort);
        EXPECT_EQ(a, f.Aus);
    }
    const std::pair<QString, QString> Webs[] = {{u"http://www.x.de/"_s, u"www.x.de"_s}, {u"HTTP://x.de"_s, u"x.de"_s},
                                                {u" www.x.de "_s, u"www.x.de"_s},      {u""_s, u""_s},
                                                {u"https://x.de/"_s, u"https://x.de"_s}};
    for (const auto& [Ein, Aus] : Webs) {
        QString w = Ein;
        WebAdresseNormieren(w);
        EXPECT_EQ(w, Aus);
    }
    const std::pair<QString, QString> Laender[] = {{u"a@b.nl"_s, u"Niederlande"_s}, {u" a@b.AT "_s, u"Österreich"_s},
                                                   {u"a@b.de"_s, u"Deutschland"_s}, {u""_s, u"Deutschland"_s}};
    for (const auto& [Mail, Land] : Laender) {
        QString l = u"Deutschland"_s;
        LandAusDomain(Mail, l);
        EXPECT_EQ(l, Land) << Mail.toStdString();
    }
    // Domains listed here say nothing about a shop: a new mail on one of them does not replace an
    // address that is already there.
    const QStringList Frei{u"frei.example"_s};
    const struct {
        QString Neu, Alt;
        bool Ja;
    } Mails[] = {
        {u"neu@x.de"_s, u""_s, true},           {u"neu@frei.example"_s, u"alt@x.de"_s, false},
        {u"neu@y.de"_s, u"alt@x.de"_s, true},   {u"neu@x.de"_s, u"info@x.de"_s, false},
        {u"neu@x.de"_s, u" Kontakt@x.de"_s, false}, {u"neu@x.de"_s, u"hans@x.de"_s, true},
    };
    for (const auto& f : Mails)
        EXPECT_EQ(MailPasstZuWeb(f.Neu, f.Alt, Frei), f.Ja) << f.Neu.toStdString() << " " << f.Alt.toStdString();
}

// The stored text is a list separated by commas, and the source is compared with whole entries.
// "Liste 1" is therefore not found in "Liste 12" and is added, while "x, Liste 1 " already has it
// despite the blanks.
TEST(HaendlerRegeln, QuelleWirdAlsGanzerNameGefunden)
{
    const struct {
        // Neu is the stored text after the call. It stays exactly as it was, blanks included, when
        // the source is already there or is empty; a comma left at the end is used and not
        // doubled.
        QString Gespeichert, Quelle, Neu;
    } Faelle[] = {
        {u""_s, u"Seite A"_s, u"Seite A"_s},
        {u"Seite A"_s, u"seite a"_s, u"Seite A"_s},
        {u"Seite B"_s, u"Seite A"_s, u"Seite B,Seite A"_s},
        {u"Seite B,"_s, u"Seite A"_s, u"Seite B,Seite A"_s},
        {u"Liste 12"_s, u"Liste 1"_s, u"Liste 12,Liste 1"_s},
        {u"x, Liste 1 "_s, u"Liste 1"_s, u"x, Liste 1 "_s},
        {u"x"_s, u""_s, u"x"_s},
    };
    for (const auto& f : Faelle)
        EXPECT_EQ(QuelleInListe(f.Gespeichert, f.Quelle), f.Neu) << f.Gespeichert.toStdString();
}

TEST(HaendlerRegeln, MarkenUndTeile)
{
    // The text is passed by reference and used up by the calls below, so their order matters: each
    // one works on what the call before has left.
    QString t = u"a<b>x</b>rest"_s;
    EXPECT_EQ(TextZwischenMarken(t, u"<b>"_s, u"</b>"_s, false), u"x"_s);
    EXPECT_EQ(t, u"a<b>x</b>rest"_s);
    EXPECT_EQ(TextZwischenMarken(t, u"<b>"_s, u"</b>"_s, true), u"x"_s);
    // With true everything up to the end of the value is cut off, but the end mark stays:
    // "a<b>x</b>rest" leaves "</b>rest". A next search can thus use that mark as its own start.
    EXPECT_EQ(t, u"</b>rest"_s);
    EXPECT_EQ(TextZwischenMarken(t, u"<i>"_s, u"</b>"_s, true), u""_s);
    EXPECT_EQ(TextZwischenMarken(t, u"</b>"_s, u"<i>"_s, true), u""_s);
    // The two calls above each lack one of their marks. They return nothing and must not cut
    // anything off either, although they were told to.
    EXPECT_EQ(t, u"</b>rest"_s);
    QString v, n;
    TextAmTrennerTeilen(u" 12345  Beispielstadt Nord "_s, u" "_s, v, n);
    EXPECT_EQ(v, u""_s); // the leading blank is the first separator
    // Split at the first separator only: "12345" stands before it, and the second blank is trimmed
    // from the rest, so a town of several words stays whole.
    TextAmTrennerTeilen(u"12345  Beispielstadt Nord"_s, u" "_s, v, n);
    EXPECT_EQ(v, u"12345"_s);
    EXPECT_EQ(n, u"Beispielstadt Nord"_s);
    // Without a separator both parts come back empty. They still hold the values of the call
    // before, so this also shows that they are cleared and not just left alone.
    TextAmTrennerTeilen(u"Beispielstadt"_s, u" "_s, v, n);
    EXPECT_TRUE(v.isEmpty() && n.isEmpty());
    EXPECT_EQ(EMailEntschleiern(u"a (at) b.de|a [AT] b.de|a(at)b.de|a[at]b.de"_s), u"a@b.de|a@b.de|a@b.de|a@b.de"_s);
}

// A page of the same layout with other shops: other names and phone numbers.
QString AndereLaeden(QString t)
{
    // The pairs are replaced one after the other, which works because no replacement contains a
    // word searched for later. The search minds the case, so "eins" in the web and mail addresses
    // stays.
    const std::pair<const char16_t*, const char16_t*> Tausch[] = {
        {u"Eins", u"Vier"}, {u"Zwei", u"Fünf"}, {u"Drei", u"Sechs"}, {u"111", u"444"}, {u"222", u"555"}, {u"333", u"666"}};
    for (const auto& [a, b] : Tausch)
        t.replace(QString::fromUtf16(a), QString::fromUtf16(b));
    return t;
}

// The second page gets other shops because two equal pages could not show whether it was really
// read or the first one doubled. The text without markers between them must add nothing, hence
// exactly twice the number of shops.
TEST(Haendlerseiten, ZusammengefassteSeitenWerdenGanzGelesen)
{
    for (const char* k : {"ueberschriftzeilen", "zwischenueberschriften", "entfernungen"}) {
        SCOPED_TRACE(k);
        const THaendlerseitenSchema* s = HaendlerseitenSchema(QString::fromLatin1(k));
        ASSERT_NE(s, nullptr);
        // Only layouts that fill this field can take part here; one that lost it would make the
        // comparison below meaningless, so the test stops.
        ASSERT_FALSE(s->ZusammenStart.isEmpty());
        const QString Seite1 = HaendlerseiteDekodieren(Seite(QString::fromLatin1(k) + u".htm"_s));
        const QString Zusammen = SeitenZusammenfassen(*s, {Seite1, u"ohne Marken"_s, AndereLaeden(Seite1)});
        const QList<TLaden> Einzeln = HaendlerseiteLesen(*s, Seite1);
        const QList<TLaden> Alle = HaendlerseiteLesen(*s, Zusammen);
        ASSERT_EQ(Alle.size(), 2 * Einzeln.size()) << Zusammen.toStdString();
        EXPECT_EQ(Alle.mid(0, Einzeln.size()), Einzeln);
        // The expected name goes through the same exchange as the page: "Räder Drei" has become
        // "Räder Sechs".
        EXPECT_EQ(Alle.last().Name, AndereLaeden(Einzeln.last().Name));
    }
    EXPECT_TRUE(SeitenZusammenfassen(*HaendlerseitenSchema(u"teaser"_s), {u"a"_s}).isEmpty());
}

TEST(HaendlerRegeln, MailserverGezaehlt)
{
    const QStringList Adressen = {u"a@mail.example"_s, u" b@MAIL.example "_s, u"c@mail.example"_s, u"d@mail.example"_s,
                                  u"e@mail.example"_s, u"a@vier.example"_s, u"b@vier.example"_s, u"c@vier.example"_s,
                                  u"d@vier.example"_s, u"ohne-at"_s,        u""_s,
                                  u"x@y@zwei.example"_s};
    const QList<TMailserver> m = MailserverZaehlen(Adressen);
    EXPECT_EQ(m, (QList<TMailserver>{{u"mail.example"_s, 5}, {u"vier.example"_s, 4}, {u"ohne-at"_s, 1},
                                     {u"zwei.example"_s, 1}}));
    // Servers with fewer than 5 addresses are missing from both the lines and the total. Of the 11
    // addresses counted above only the 5 of mail.example remain; vier.example with 4 falls just
    // below the limit.
    EXPECT_EQ(MailserverStatistik(m), u"Gesamt (5 oder mehr pro Server): 5\r\n\r\nmail.example (5)\r\n"_s);
    EXPECT_EQ(MailserverStatistik({}), QString());
}

// A value stands between "[-" plus tag and tag plus "-]", and both marks must be there in this
// order. Otherwise the result is empty, the same as for a tag without content.
TEST(KontakteAlt, TagWerte)
{
    const struct {
        // The blank before the closing mark belongs to the value and is not trimmed: "[-nnMüller
        // nn-]" gives "Müller " with the blank.
        QString Zeile, Tag, Wert;
    } Faelle[] = {
        {u"[-nnMüller nn-]"_s, u"nn"_s, u"Müller "_s},
        {u"[-vnHans vn-] Text [-nnMüller nn-]"_s, u"nn"_s, u"Müller "_s},
        {u"[-nnMüller"_s, u"nn"_s, u""_s},
        {u"Müller nn-]"_s, u"nn"_s, u""_s},
        {u"nn-] [-nnMüller"_s, u"nn"_s, u""_s},
        {u"[-nnnn-]"_s, u"nn"_s, u""_s},
    };
    for (const auto& f : Faelle)
        EXPECT_EQ(AltKontaktTagWert(f.Zeile, f.Tag), f.Wert) << f.Zeile.toStdString();
}

TEST(KontakteAlt, DateiInDreierGruppen)
{
    // Windows-1252; the head without "[" is skipped; the third line of a record is not read.
    const QByteArray Bytes = "Kopfzeile\r\nnoch Kopf\r\n"
                             "[-arHerr ar-][-nnM\xfcller nn-][-vnHans vn-][-emh@m.de em-]\r\nNotiz eins\r\n-\r\n"
                             "[-nnSchulz nn-][-pz12345 pz-]\r\nNotiz zwei\r\n-\r\n\r\n\r\n";
    // Head lines are passed over until the first record, which then sets the rhythm of three
    // lines: tags, note, separator. The empty lines at the end neither form a record nor count as
    // an error.
    const TKontakteAltDatei d = KontakteAltLesen(Bytes);
    ASSERT_FALSE(d.FehlerZeile);
    ASSERT_EQ(d.Kontakte.size(), 2);
    EXPECT_EQ(d.Kontakte[0].Name, u"Müller "_s);
    EXPECT_EQ(d.Kontakte[0].Anrede, u"Herr "_s);
    EXPECT_EQ(d.Kontakte[0].InfoDiskret, u"Notiz eins"_s);
    EXPECT_EQ(d.Kontakte[0].Zeile, 3);
    EXPECT_EQ(d.Kontakte[1].PLZ, u"12345 "_s);
    EXPECT_EQ(d.Kontakte[1].InfoDiskret, u"Notiz zwei"_s);
    // A record out of step in the middle: the file is refused as a whole.
    const TKontakteAltDatei f = KontakteAltLesen("[-nnA nn-]\nx\n-\nverrutscht\n[-nnB nn-]\n-\n");
    EXPECT_EQ(f.FehlerZeile, 4);
    // The first record was complete, yet it is not handed out, so a caller cannot import part of a
    // refused file by mistake.
    EXPECT_TRUE(f.Kontakte.isEmpty());
    EXPECT_TRUE(KontakteAltLesen("nur Kopf\nohne Datensatz\n").Kontakte.isEmpty());
}

} // namespace
