// The contact rules that need no window, case by case: captions by salutation, the first-name
// rule, which web addresses open, which mail addresses go on the blacklist, the duplicate texts,
// the date texts of the lists and the contact key of a transfer.
#include "database/business/KontaktRegeln.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

TEST(KontaktRegeln, BeschriftungNachAnrede)
{
    struct Fall {
        QString Anrede;
        bool Firma;
    };
    for (const Fall& f : {Fall{u"Firma"_s, true}, Fall{u" FIRMA "_s, true}, Fall{u"firma\t"_s, true},
                          Fall{u"Herr"_s, false}, Fall{QString(), false}, Fall{u"Firmen"_s, false},
                          Fall{u"Fir ma"_s, false}}) {
        const TAnredeBeschriftung b = AnredeBeschriftung(f.Anrede);
        EXPECT_EQ(AnredeIstFirma(f.Anrede), f.Firma) << f.Anrede.toStdString();
        if (f.Firma) {
            EXPECT_EQ(b.DatenPrivat, u"Betriebssitz"_s);
            EXPECT_EQ(b.Vorname, u"Name 1"_s);
            EXPECT_EQ(b.Name, u"Name 2"_s);
            EXPECT_EQ(b.DatenJob, u"Filiale von"_s);
            EXPECT_EQ(b.ArbeitgeberKontakt, u"Zentrale Kontakt"_s);
        } else {
            EXPECT_EQ(b.DatenPrivat, u"Privat"_s);
            EXPECT_EQ(b.Vorname, u"Vorname"_s);
            EXPECT_EQ(b.Name, u"Familienname"_s);
            EXPECT_EQ(b.DatenJob, u"Beschäftigt bei"_s);
            EXPECT_EQ(b.ArbeitgeberKontakt, u"Arbeitgeber Kontakt"_s);
        }
    }
    EXPECT_EQ(UebernehmenBeschriftung(u"Betriebssitz"_s), u"Übernehmen von \"Betriebssitz\""_s);
    EXPECT_EQ(UebernehmenHinweis(u"Privat"_s, u"Rechnungsadresse"_s),
              u"Linke Maustaste: Daten von \"Privat\" kopieren.\r\nRechte Maustaste: Daten zwischen "
              u"\"Privat\" und \"Rechnungsadresse\" tauschen."_s);
}

TEST(KontaktRegeln, VornameAlleinWirdName)
{
    struct Fall {
        QString Vorname, Name;
        bool Getauscht;
        QString VornameDanach, NameDanach;
    };
    const Fall Faelle[] = {
        {u"Radhaus"_s, QString(), true, QString(), u"Radhaus"_s},
        {u"Radhaus"_s, u"   "_s, true, QString(), u"Radhaus"_s},
        {u"Eva"_s, u"Meier"_s, false, u"Eva"_s, u"Meier"_s},
        {u"  "_s, QString(), false, u"  "_s, QString()},
        {QString(), u"Meier"_s, false, QString(), u"Meier"_s},
    };
    for (const Fall& f : Faelle) {
        QString v = f.Vorname, n = f.Name;
        EXPECT_EQ(VornameAlsNameUebernehmen(v, n), f.Getauscht) << f.Vorname.toStdString();
        EXPECT_EQ(v, f.VornameDanach);
        EXPECT_EQ(n, f.NameDanach);
    }
}

// Only web addresses reach the browser; the field gets "www." in front where neither "htt" nor
// "www" begins it.
TEST(KontaktRegeln, WebAdresseZumOeffnen)
{
    struct Fall {
        QString Text;
        TWebAdresse Art;
        QString FeldDanach;
        QString Url;
    };
    const Fall Faelle[] = {
        {u"www.rad.de"_s, TWebAdresse::Oeffnen, u"www.rad.de"_s, u"http://www.rad.de"_s},
        {u"  WWW.Rad.de "_s, TWebAdresse::Oeffnen, u"  WWW.Rad.de "_s, u"http://WWW.Rad.de"_s},
        {u"rad.de/laden"_s, TWebAdresse::Oeffnen, u"www.rad.de/laden"_s, u"http://www.rad.de/laden"_s},
        {u"https://rad.de/a?b=1"_s, TWebAdresse::Oeffnen, u"https://rad.de/a?b=1"_s, u"https://rad.de/a?b=1"_s},
        {u"HTTP://rad.de"_s, TWebAdresse::Oeffnen, u"HTTP://rad.de"_s, u"http://rad.de"_s},
        {QString(), TWebAdresse::Leer, QString(), QString()},
        {u"   "_s, TWebAdresse::Leer, u"   "_s, QString()},
        {u"htt:rad"_s, TWebAdresse::Abgelehnt, u"htt:rad"_s, QString()},
        {u"httpx://rad.de"_s, TWebAdresse::Abgelehnt, u"httpx://rad.de"_s, QString()},
        {u"https://"_s, TWebAdresse::Abgelehnt, u"https://"_s, QString()},
        {u"http://kunde:geheim@rad.de"_s, TWebAdresse::Abgelehnt, u"http://kunde:geheim@rad.de"_s, QString()},
        {u"javascript:alert(1)"_s, TWebAdresse::Abgelehnt, u"www.javascript:alert(1)"_s, QString()},
        {u"www.rad de"_s, TWebAdresse::Abgelehnt, u"www.rad de"_s, QString()},
    };
    for (const Fall& f : Faelle) {
        QString feld = f.Text;
        QUrl url;
        EXPECT_EQ(WebAdresseZumOeffnen(feld, url), f.Art) << f.Text.toStdString();
        EXPECT_EQ(feld, f.FeldDanach) << f.Text.toStdString();
        if (f.Art == TWebAdresse::Oeffnen) {
            EXPECT_EQ(url, QUrl(f.Url)) << f.Text.toStdString();
        } else {
            EXPECT_TRUE(url.isEmpty()) << f.Text.toStdString();
        }
    }
}

TEST(KontaktRegeln, BlacklistNeueAdressen)
{
    struct Fall {
        bool KeineGeaendert, Keine, NichtGeaendert, Nicht, Noetig;
    };
    for (const Fall& f : {Fall{true, true, false, false, true}, Fall{false, false, true, true, true},
                          Fall{true, false, true, false, false}, Fall{false, true, false, true, false},
                          Fall{true, true, true, true, true}, Fall{false, false, false, false, false}})
        EXPECT_EQ(BlacklistEintragNoetig(f.KeineGeaendert, f.Keine, f.NichtGeaendert, f.Nicht), f.Noetig);

    const QStringList Vorhanden = {u"Info@Rad.de"_s, u" alt@x.de "_s};
    EXPECT_EQ(BlacklistNeueAdressen({u"info@rad.DE"_s, u"neu@x.de"_s}, Vorhanden), QStringList{u"neu@x.de"_s});
    EXPECT_EQ(BlacklistNeueAdressen({u" neu@x.de "_s, u"NEU@x.de"_s, QString(), u"  "_s}, Vorhanden),
              QStringList{u"neu@x.de"_s});
    EXPECT_EQ(BlacklistNeueAdressen({u"ALT@X.DE"_s}, Vorhanden), QStringList());
    EXPECT_EQ(BlacklistNeueAdressen({u"o'neill@rad.de"_s}, {}), QStringList{u"o'neill@rad.de"_s});
    EXPECT_TRUE(AdresseInBlacklist(u"INFO@rad.de "_s, Vorhanden));
    EXPECT_FALSE(AdresseInBlacklist(QString(), {QString()}));
    EXPECT_FALSE(AdresseInBlacklist(u"info@rad.de.com"_s, Vorhanden));
}

TEST(KontaktRegeln, DuplikatTexte)
{
    EXPECT_EQ(DuplikatMeldung(u"Rad AG"_s), u"Es gibt bereits einen Datensatz mit der Eigenschaft Rad AG. "_s);
    EXPECT_EQ(LieferantenNrDuplikatText(u"4711"_s, u"Rad AG"_s), u"4711(Rad AG)"_s);
    EXPECT_EQ(DuplikatMeldung(LieferantenNrDuplikatText(u"K-1"_s, u"O'Neill"_s)),
              u"Es gibt bereits einen Datensatz mit der Eigenschaft K-1(O'Neill). "_s);
}

TEST(KontaktRegeln, DatumsTexte)
{
    struct Fall {
        QVariant Tag;
        QString Text;
        QString MitWochentag;
    };
    const Fall Faelle[] = {
        {46000, u"09.12.2025"_s, u"Di 09.12.2025"_s},
        {46005.75, u"14.12.2025"_s, u"So 14.12.2025"_s},
        {u"46000"_s, u"09.12.2025"_s, u"Di 09.12.2025"_s},
        {1, u"31.12.1899"_s, u"So 31.12.1899"_s},
        {0, QString(), u"Sa 30.12.1899"_s},
        {-3, QString(), u"Mi 27.12.1899"_s},
        {QVariant(), QString(), QString()},
        {u"kein Tag"_s, QString(), QString()},
    };
    for (const Fall& f : Faelle) {
        EXPECT_EQ(TagText(f.Tag), f.Text) << f.Tag.toString().toStdString();
        EXPECT_EQ(TagMitWochentagText(f.Tag), f.MitWochentag) << f.Tag.toString().toStdString();
    }
}

// The last "KT_ID" entry counts; none or an empty one asks for a new contact; a key that is no
// number finds no contact.
TEST(KontaktRegeln, TransferKontaktID)
{
    struct Fall {
        QList<TTransferRec> Liste;
        bool Vorhanden;
        qint64 ID;
    };
    const Fall Faelle[] = {
        {{{nullptr, u"KT_Name"_s, u"Meier"_s}, {nullptr, u"KT_ID"_s, u"12"_s}}, true, 12},
        {{{nullptr, u"KT_ID"_s, 3}, {nullptr, u"kt_id "_s, u" 7 "_s}}, true, 7},
        {{{nullptr, u"KT_ID"_s, 3}, {nullptr, u"KT_ID"_s, QString()}}, false, 0},
        {{{nullptr, u"KT_Name"_s, u"Meier"_s}}, false, 0},
        {{{nullptr, u"KT_ID"_s, QVariant()}}, false, 0},
        {{{nullptr, u"KT_ID"_s, u"12x"_s}}, true, -1},
        {{{nullptr, u"KT_ID"_s, u"1' OR '1'='1"_s}}, true, -1},
    };
    for (const Fall& f : Faelle) {
        qint64 id = 0;
        EXPECT_EQ(TransferKontaktID(f.Liste, id), f.Vorhanden);
        if (f.Vorhanden) {
            EXPECT_EQ(id, f.ID);
        }
    }
}

} // namespace
} // namespace korv::test
