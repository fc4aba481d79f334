// The texts and sums of the rental order's documents as functions of values: the contract's
// parties, the packing list, the order mails with their attachments, and the list sums with the
// partner settlement and the turnover by tour type.
#include "database/business/Mietlisten.h"
#include "database/business/Mietmails.h"
#include "database/business/Mietvertrag.h"
#include "database/business/Packliste.h"

#include "core/Zahlformat.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// A private customer without any invoice fields. Each test changes its own copy, so only the
// fields set there explain the differing result.
TMietvertragKunde Kunde()
{
    TMietvertragKunde k;
    k.Anrede = u"Herr"_s;
    k.Vorname = u"Jan"_s;
    k.Name = u"Berg"_s;
    k.Adresse1 = u"Hafenweg 3"_s;
    k.PLZ = u"18055"_s;
    k.Ort = u"Rostock"_s;
    k.Mobil = u"0170 1"_s;
    k.EMailJob = u"jan@werft.example"_s;
    return k;
}

// Vertragsparteien returns three texts: the parties for the contract's opening, the invoice
// address, and an additional block with whatever the invoice address does not show.
TEST(Mietvertrag, ParteienNachRechnungsadresseUndAnrede)
{
    // Billed to a company, represented by the customer.
    TMietvertragKunde Firma = Kunde();
    Firma.RgAnrede = u"Firma"_s;
    Firma.RgName1 = u"Werft Nord"_s;
    Firma.RgName2 = u"GmbH"_s;
    Firma.RgAdresse1 = u"Kai 1"_s;
    Firma.RgPLZ = u"18057"_s;
    Firma.RgOrt = u"Rostock"_s;
    TVertragsparteien p = Vertragsparteien(Firma, u"Kanuhaus"_s, false);
    // After "vertreten durch" the salutation is declined, "Herr" becoming "Herrn". In the address
    // block below it stays "Herr".
    EXPECT_EQ(p.Vertragspartner, u"zwischen dem Vermieter:\r\n\"Kanuhaus\"\r\nund dem Mieter:\r\n"
                                 u"Firma Werft Nord GmbH vertreten durch Herrn Jan Berg"_s);
    // The salutation shares a line with the first invoice name, while the second name gets a line
    // of its own.
    EXPECT_EQ(p.RgDaten, u"Firma Werft Nord\r\nGmbH\r\nKai 1\r\n18057 Rostock"_s);
    // As the company fills the invoice address, the customer's own name and address move into the
    // additional block, ahead of phone and mail.
    EXPECT_EQ(p.RgDatenZusatz, u"Herr Jan Berg\r\nHafenweg 3\r\n18055 Rostock\r\n0170 1\r\njan@werft.example"_s);

    // A salutation that is no personal one (a practice) writes the customer in two lines.
    TMietvertragKunde Praxis = Kunde();
    Praxis.Anrede = u"Praxis"_s;
    Praxis.Vorname = u"Dr."_s;
    p = Vertragsparteien(Praxis, u"Kanuhaus"_s, false);
    // First name beside the salutation, surname below it. With a personal salutation all three
    // stand in one line, as in the case of Frau below.
    EXPECT_EQ(p.RgDaten, u"Praxis Dr.\r\nBerg\r\nHafenweg 3\r\n18055 Rostock"_s);
    // The customer's address is already the invoice address here, so only the contact data is left
    // for this block.
    EXPECT_EQ(p.RgDatenZusatz, u"0170 1\r\njan@werft.example"_s);

    // "Frau" in one line; no invoice address but a filled invoice street goes beside.
    TMietvertragKunde Frau = Kunde();
    Frau.Anrede = u"Frau"_s;
    // A street without an invoice name does not make an invoice address: the customer's own
    // address is kept, and the street is put at the head of the additional block so that it is not
    // lost.
    Frau.RgAdresse1 = u"Postfach 9"_s;
    p = Vertragsparteien(Frau, u"Kanuhaus"_s, false);
    EXPECT_EQ(p.RgDaten, u"Frau Jan Berg\r\nHafenweg 3\r\n18055 Rostock"_s);
    EXPECT_TRUE(p.RgDatenZusatz.startsWith(u"Postfach 9\r\n0170 1"_s)) << p.RgDatenZusatz.toStdString();
    EXPECT_TRUE(p.Vertragspartner.endsWith(u"\r\nFrau Jan Berg"_s));

    // The blank form names the landlord only.
    p = Vertragsparteien(Firma, u"Kanuhaus"_s, true);
    // The same filled-in company is passed as in the first case, so the empty texts come from the
    // last argument and not from empty data.
    EXPECT_EQ(p.Vertragspartner, u"zwischen dem Vermieter:\r\n\"Kanuhaus\"\r\nund dem Mieter:"_s);
    EXPECT_TRUE(p.RgDaten.isEmpty());
    EXPECT_TRUE(p.RgDatenZusatz.isEmpty());
}

// The collector is fed order by order: AuftragHinzufuegen takes driver, towing vehicle, trailer
// and area, and ZeileHinzufuegen adds the objects. The results are read at the end.
TEST(Packliste, SummiertSortiertUndSammeltJedenWertEinmal)
{
    TPacklistenSammler s;
    s.AuftragHinzufuegen(u"AB C"_s, u"Bus"_s, {}, u"Nord"_s);
    s.ZeileHinzufuegen(u"Kajak"_s, 3);
    s.ZeileHinzufuegen(u"kanu klein"_s, 1);
    // The trailer is a blank and the area empty. Both must count as blank, just like the empty
    // values of the other orders.
    s.AuftragHinzufuegen(u"AB"_s, u"Bus"_s, u" "_s, {});
    s.ZeileHinzufuegen(u"Kajak"_s, 2);
    s.ZeileHinzufuegen(u"Kanadier"_s, 1);
    s.AuftragHinzufuegen({}, {}, {}, u"Nord"_s);

    // Kajak appears in two orders with 3 and 2 and becomes one line with 5, so the four entries
    // give three lines.
    const QList<TPackliste> z = s.Zeilen();
    ASSERT_EQ(z.size(), 3);
    // Code order: the lower-case name after the upper-case ones.
    EXPECT_EQ(z[0].Text, u"Kajak"_s);
    EXPECT_EQ(z[0].Zahl, 5);
    EXPECT_EQ(z[1].Text, u"Kanadier"_s);
    EXPECT_EQ(z[2].Text, u"kanu klein"_s);
    // A driver whose name is part of another's stays a driver of his own; blanks once as "(leer)".
    EXPECT_EQ(s.Fahrer(), u"AB C, AB, (leer)"_s);
    // "Bus" was given twice and is listed once; the third order without a vehicle adds "(leer)".
    EXPECT_EQ(s.Zugfahrzeuge(), u"Bus, (leer)"_s);
    EXPECT_EQ(s.Trailer(), u"(leer)"_s);
    // The second order has no area, yet no "(leer)" appears: blanks are reported for driver,
    // vehicle and trailer, but not for the area.
    EXPECT_EQ(s.Bereiche(), u"Nord"_s);

    // Without any order the texts are empty, not "(leer)", which needs at least one order with a
    // blank value.
    const TPacklistenSammler Leer;
    EXPECT_TRUE(Leer.Zeilen().isEmpty());
    EXPECT_TRUE(Leer.Fahrer().isEmpty());
}

// The order shared by the keyword and body checks; its values come back in the expected texts,
// such as 119.5 as "119,50 €".
TMietmailAuftrag Mailauftrag()
{
    TMietmailAuftrag a;
    a.Anrede = u"Herr"_s;
    a.Name = u"Berg"_s;
    a.Bereich = u"Nord"_s;
    a.StartDatumText = u"Sa 04.07.2026"_s;
    a.StartOrt = u"Hafen"_s;
    a.PreisTotal = 119.5;
    a.PreisLogistik = 40;
    return a;
}

// Checks who gets the mail and how its subject is put together.
TEST(Mietmails, EmpfaengerUndBetreff)
{
    struct Fall {
        QString EMail, Job, Erwartet1, Erwartet2;
    };
    // If the private address is blank, the job address moves up to first place, so the second is
    // filled only when the first is. Without any address both stay empty.
    for (const Fall& f : {Fall{u"a@x.example"_s, u"b@x.example"_s, u"a@x.example"_s, u"b@x.example"_s},
                          Fall{u" "_s, u"b@x.example"_s, u"b@x.example"_s, {}},
                          Fall{{}, {}, {}, {}}}) {
        QString e1, e2;
        MailEmpfaengerHolen(f.EMail, f.Job, e1, e2);
        EXPECT_EQ(e1, f.Erwartet1);
        EXPECT_EQ(e2, f.Erwartet2);
    }
    // The two flags switch on area and date. The date brings two blanks of its own, so a blank
    // area still leaves two blanks between text and date.
    EXPECT_EQ(MietmailBetreff(u"Ihre Tour"_s, true, true, u"Nord"_s, u"Sa 04.07.2026"_s),
              u"Ihre Tour Nord  Sa 04.07.2026"_s);
    EXPECT_EQ(MietmailBetreff(u"Ihre Tour"_s, true, true, u" "_s, u"Sa 04.07.2026"_s), u"Ihre Tour  Sa 04.07.2026"_s);
    // With both flags off the subject stays as it is, even though area and date are filled.
    EXPECT_EQ(MietmailBetreff(u"Ihre Tour"_s, false, false, u"Nord"_s, u"x"_s), u"Ihre Tour"_s);
}

// Works from the inside out: single keywords first, then the body built from them, then the bare
// replacement of placeholders.
TEST(Mietmails, KoerperAusBloeckenUndSchluesselwoertern)
{
    const TMietmailAuftrag a = Mailauftrag();
    // Each line holds quantity, text, single price and the correction for objects not used.
    const QList<TMietmailZeile> Zeilen = {{3, u"Kajak"_s, 25, 0}, {2.5, u"Paddel"_s, 2, -4}};

    // Keywords are found without regard to case and outer blanks. The value starts with "r", the
    // ending for a word in front of it, so the placeholder must directly follow that word.
    EXPECT_EQ(SchluesselwortWert(u" anrede/name "_s, a, Zeilen), u"r  Herr Berg"_s);
    EXPECT_EQ(SchluesselwortWert(u"Gesamt Brutto"_s, a, Zeilen), u"119,50 €"_s);
    EXPECT_EQ(SchluesselwortWert(u"Logistikpreis"_s, a, Zeilen), u"40,00 €"_s);
    // An empty keyword gives " ? ", which makes the gap visible in the mail. Text that is no
    // keyword is passed through, so free wording can be entered in its place.
    EXPECT_EQ(SchluesselwortWert(u""_s, a, Zeilen), u" ? "_s);
    EXPECT_EQ(SchluesselwortWert(u"Viel Spaß"_s, a, Zeilen), u"Viel Spaß"_s);
    // Whole quantities are written without decimals, others with two, and both are aligned to the
    // right.
    EXPECT_EQ(SchluesselwortWert(u"Mietzeilen o.Preis"_s, a, Zeilen),
              u" ---          3 x   Kajak\r\n ---       2,50 x   Paddel\r\n"_s);
    // The correction for objects not used is a deduction, never called a surcharge.
    EXPECT_EQ(SchluesselwortWert(u"Mietzeilen m.Preis"_s, a, Zeilen),
              u" ---          3 x   Kajak --- Einzelpreis: 25,00 €\r\n"
              u" ---       2,50 x   Paddel --- Einzelpreis: 2,00 € --- Abzug für nicht verwendete Objekte: -4,00 €\r\n"_s);

    // Three placeholders, keywords for two: the third gets " ? "; a blank block stays as it is.
    TMietmailTexte t;
    // The placeholders are filled in order: "r  Herr Berg" for the first, "Hafen" for the second.
    // The first has no blank before it, so "Hallo" and "r" run together.
    t.Oben = u"Hallo@@, Ihre Tour ab @@ kostet @@."_s;
    t.DetailOben = {u"Anrede/Name"_s, u"Start Ort"_s};
    t.Mitte = u"  "_s;
    t.Unten = u"Gruß"_s;
    // The blocks are joined by \r\n. The middle one holds two blanks and is kept as a line of its
    // own.
    EXPECT_EQ(KoerpertextErstellen(t, a, Zeilen), u"Hallor  Herr Berg, Ihre Tour ab Hafen kostet  ? .\r\n  \r\nGruß"_s);

    // At most eight replacements; a value holding "@@" is not filled again.
    EXPECT_EQ(PlatzhalterErsetzen(u"@@@@@@@@@@@@@@@@@@"_s, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s,
                                                           u"9"_s}),
              u"12345678@@"_s);
    // The first placeholder is replaced by the value "@@" and the second is left alone, since
    // there is only one value. The " ? " for open placeholders is therefore not added by this
    // function.
    EXPECT_EQ(PlatzhalterErsetzen(u"a @@ b @@"_s, {u"@@"_s}), u"a @@ b @@"_s);
}

// The first folder's files go with each mail; the other two are searched by area and by places,
// where the file name must begin with the given text. The loop over odd names leaves the first
// folder empty, because its files would be found whatever the name is.
TEST(Mietmails, AnhaengeNurAusDenOrdnern)
{
    // The folder and everything in it is removed when the object goes out of scope, also when an
    // assertion ends the test early.
    QTemporaryDir Wurzel;
    ASSERT_TRUE(Wurzel.isValid());
    QDir d(Wurzel.path());
    for (const char* o : {"immer", "bereich", "ort", "draussen"})
        ASSERT_TRUE(d.mkdir(QString::fromLatin1(o)));
    // Creates an empty file; only the name counts here. A failing ASSERT inside leaves just this
    // lambda, but the test is still marked as failed.
    const auto Datei = [&d](const QString& Pfad) {
        QFile f(d.filePath(Pfad));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    Datei(u"immer/AGB.pdf"_s);
    Datei(u"bereich/Nord Karte.pdf"_s);
    // The leading blank is intended: the areas "Nord, Süd," are split at the comma and the blank
    // stays, so " Süd" finds this file and not "Süd ohne Blank.pdf".
    Datei(u"bereich/ Süd Karte.pdf"_s);
    Datei(u"bereich/Süd ohne Blank.pdf"_s);
    Datei(u"ort/hafen Anfahrt.pdf"_s);
    Datei(u"ort/See.pdf"_s);
    Datei(u"draussen/geheim.txt"_s);
    // A subfolder must not turn up among the attachments.
    ASSERT_TRUE(d.mkdir(u"immer/unterordner"_s));
    // A link in a folder that leads out of it is no attachment.
    ASSERT_TRUE(QFile::link(d.filePath(u"draussen/geheim.txt"_s), d.filePath(u"bereich/Nord Link.txt"_s)));

    const TMietmailOrdner o{d.filePath(u"immer"_s), d.filePath(u"bereich"_s), d.filePath(u"ort"_s)};
    // Compares bare file names, since the path of the temporary folder differs from run to run.
    const auto Namen = [](const QStringList& Pfade) {
        QStringList n;
        for (const QString& p : Pfade)
            n << QFileInfo(p).fileName();
        return n;
    };
    // The result keeps the order of the folders and, within them, of the names given. "Hafen"
    // finds "hafen Anfahrt.pdf", so case does not matter, and the empty part behind the last comma
    // adds nothing.
    EXPECT_EQ(Namen(MietmailAnhaenge(o, u"Nord, Süd,"_s, u"Hafen"_s, u"See"_s)),
              (QStringList{u"AGB.pdf"_s, u"Nord Karte.pdf"_s, u" Süd Karte.pdf"_s, u"hafen Anfahrt.pdf"_s, u"See.pdf"_s}));
    // The same place twice is searched once.
    EXPECT_EQ(Namen(MietmailAnhaenge(o, {}, u"See"_s, u" see"_s)), (QStringList{u"AGB.pdf"_s, u"See.pdf"_s}));
    // Hostile names find nothing outside their folder; blank and missing folders add nothing.
    for (const QString& Feindlich : {u"../draussen/geheim"_s, u"*"_s, u"../"_s, u"Nord/../../draussen"_s, u"\x01"_s})
        EXPECT_TRUE(MietmailAnhaenge({{}, o.Bereich, o.Ort}, Feindlich, Feindlich, Feindlich).isEmpty())
            << Feindlich.toStdString();
    EXPECT_TRUE(MietmailAnhaenge({d.filePath(u"fehlt"_s), u" "_s, {}}, u"Nord"_s, u"Hafen"_s, {}).isEmpty());
    // A blank area must be skipped before the search: as the beginning of a name, " " would match
    // " Süd Karte.pdf".
    EXPECT_TRUE(MietmailAnhaenge({{}, o.Bereich, {}}, u" "_s, {}, {}).isEmpty());
}

// The sums depend on two things: who carried out the order, compared with the own name Wir, and
// who paid whom according to the payment's text.
TEST(Mietlisten, PartnerSummenUndHinweise)
{
    const QString Wir = u"KH"_s;
    // Fills one payment of the order and leaves the others at their defaults, so a sum can be
    // traced back to a single amount.
    const auto Auftrag = [](const QString& Ausfuehrung, double Total, TPartnerZahlung z, bool Erledigt = false) {
        TPartnerAuftrag a;
        a.Ausfuehrung = Ausfuehrung;
        a.PreisTotal = Total;
        a.Zahlungen[1] = z;
        a.ZahlungenErledigt = Erledigt;
        return a;
    };
    // Carried out for a partner, the partner's payment open, then settled, then all marked done.
    TPartnerSummen s = PartnerSummenErmitteln({Auftrag(Wir, 300, {u"Partner an xxx"_s, 100, u"1. Mahnung"_s})}, Wir);
    // In the payment texts "xxx" stands for the own side: "Partner an xxx" is money from the
    // partner to us. The reminder status still counts as open.
    EXPECT_DOUBLE_EQ(s.PartnerAnSelbst_Offen, 100);
    EXPECT_DOUBLE_EQ(s.FuerPartnerAusgefuehrt_BetragVomPartnerZuErhalten, 100);
    EXPECT_DOUBLE_EQ(s.FuerPartnerAusgefuehrt_EigenerAuftragswert, 300);
    // A payment is settled either by its own status, read without outer blanks, or by the mark on
    // the whole order, whatever its status says.
    for (const TPartnerAuftrag& a : {Auftrag(Wir, 300, {u"Partner an xxx"_s, 100, u" Erledigt"_s}),
                                     Auftrag(Wir, 300, {u"Partner an xxx"_s, 100, u"1. Mahnung"_s}, true)}) {
        s = PartnerSummenErmitteln({a}, Wir);
        EXPECT_DOUBLE_EQ(s.PartnerAnSelbst_Offen, 0);
        // Settling clears only the open amount. The total to be received from the partner stays at
        // 100, as it belongs to the settlement either way.
        EXPECT_DOUBLE_EQ(s.FuerPartnerAusgefuehrt_BetragVomPartnerZuErhalten, 100);
    }
    // "Kunde an Partner" changes no sum; "Kunde an xxx" by the partner counts as the customer's.
    s = PartnerSummenErmitteln({Auftrag(u"Partner"_s, 80, {u"Kunde an Partner"_s, 50, {}}),
                                Auftrag(u"Partner"_s, 80, {u"Kunde an xxx"_s, 20, {}}),
                                Auftrag(u"Partner"_s, 80, {u"xxx an Partner"_s, 40, {}})},
                               Wir);
    // Only the 20 of "Kunde an xxx" is counted. The 50 that went from customer to partner never
    // passes through our hands.
    EXPECT_DOUBLE_EQ(s.KundeAnSelbst_Offen, 20);
    EXPECT_DOUBLE_EQ(s.VomPartnerAusgefuehrt_BetragVomKundenZuErhalten, 20);
    EXPECT_DOUBLE_EQ(s.SelbstAnPartner_Offen, 40);
    EXPECT_DOUBLE_EQ(s.VomPartnerAusgefuehrt_BetragAnPartnerZuZahlen, 40);
    // The own order value is summed only for orders carried out by Wir, and all three here were
    // carried out by the partner.
    EXPECT_DOUBLE_EQ(s.FuerPartnerAusgefuehrt_EigenerAuftragswert, 0);

    // Must come before the hints are built, as the expected amounts have a decimal comma.
    DeutscheFormateSetzen();
    struct Fall {
        double VomPartner, AnPartner;
        QString Hinweis;
    };
    // The larger side decides the direction and the difference is shown without a sign: 150 and 40
    // give 110,00, and so do 40 and 150. Equal sides use the wording for paying, with 0,00.
    for (const Fall& f : {Fall{150, 40, u"Betrag 110,00 vom Partner zu erhalten"_s},
                          Fall{40, 150, u"Betrag 110,00 an den Partner zu zahlen"_s},
                          Fall{40, 40, u"Betrag 0,00 an den Partner zu zahlen"_s}}) {
        TPartnerSummen h;
        h.PartnerAnSelbst_Offen = f.VomPartner;
        h.SelbstAnPartner_Offen = f.AnPartner;
        EXPECT_EQ(PartnerDifferenzHinweis(h), f.Hinweis);
    }
    struct Umsatzfall {
        double Erhalten, Eigen;
        QString Anfang;
    };
    // A difference of 0.0001 still counts as none, 0.0002 in either direction counts as a change.
    // This keeps rounding remainders from being reported as turnover.
    for (const Umsatzfall& f : {Umsatzfall{100.0001, 100, u"Ihr Auftrags-Umsatz erfährt"_s},
                                Umsatzfall{100.0002, 100, u"Um diesen Betrag erhöht"_s},
                                Umsatzfall{99.9998, 100, u"Um diesen Betrag vermindert"_s}}) {
        TPartnerSummen h;
        h.FuerPartnerAusgefuehrt_BetragVomKundenZuErhalten = f.Erhalten;
        h.FuerPartnerAusgefuehrt_EigenerAuftragswert = f.Eigen;
        // Only the beginning is compared, which is enough to tell the three wordings apart.
        EXPECT_TRUE(UmsatzDifferenzHinweis(h).startsWith(f.Anfang)) << f.Erhalten;
    }
}

// Two independent parts: which tours count towards the turnover, and how the amounts are summed by
// tax rate.
TEST(Mietlisten, UmsatzNachTourTypUndUStSummen)
{
    struct Fall {
        QString Zustand, Typ;
        bool Alle, Fest, FestUndAnfrage;
    };
    // A cancelled tour never counts, whatever its type or the chosen filter. State and type are
    // compared without case and blanks, the type also without its brackets, and an empty state
    // counts as not cancelled.
    for (const Fall& f : {Fall{u"ANGELEGT"_s, u"Auftrag"_s, true, true, true},
                          Fall{u"angelegt"_s, u" (Auftrag) "_s, true, true, true},
                          Fall{{}, u"(Anfrage)"_s, true, false, true},
                          Fall{{}, u"(Privat)"_s, true, false, false},
                          Fall{u" storniert "_s, u"Auftrag"_s, false, false, false},
                          Fall{u"Storniert"_s, u"(Privat)"_s, false, false, false}}) {
        // The three flags select all tours, firm orders, and enquiries in addition. A private tour
        // is counted only with the first one.
        EXPECT_EQ(TourZaehlt(f.Zustand, f.Typ, true, false, false), f.Alle) << f.Typ.toStdString();
        EXPECT_EQ(TourZaehlt(f.Zustand, f.Typ, false, true, false), f.Fest) << f.Typ.toStdString();
        EXPECT_EQ(TourZaehlt(f.Zustand, f.Typ, false, true, true), f.FestUndAnfrage) << f.Typ.toStdString();
    }

    TUStRecArr Summen;
    double Umsatz = 0;
    // Summen and Umsatz are carried on from call to call, so Umsatz has to start at 0. A rate
    // already present is added to, a new one is appended.
    UStSummenHinzufuegen(Summen, {{19, 119}, {7, 10.7}}, Umsatz);
    UStSummenHinzufuegen(Summen, {{19, 23.8}, {0, 5}}, Umsatz);
    ASSERT_EQ(Summen.size(), 3);
    // 119 + 23.8 at 19 percent gives 142.8, while the entries stay in the order of first
    // appearance: 19, 7, 0.
    EXPECT_DOUBLE_EQ(Summen[0].BetragBrutto, 142.8);
    EXPECT_DOUBLE_EQ(Summen[1].BetragBrutto, 10.7);
    // A rate of 0 is a rate like the others and gets its own entry. Its 5 is also part of the
    // turnover: 119 + 10.7 + 23.8 + 5 = 158.5.
    EXPECT_DOUBLE_EQ(Summen[2].UStSatz, 0);
    EXPECT_DOUBLE_EQ(Umsatz, 158.5);
}

} // namespace
} // namespace korv::test
