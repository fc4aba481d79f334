// A floating-point field typed into its edit: the binding takes the number of the text, with or
// without the currency sign and thousands marks, so the saved row holds the amount; a text that
// is no number is refused on saving with the record's message and leaves the row as it was.
#include "controls/tests/bind_fixture.h"
#include "controls/ShellZuordnung.h"

#include "tests/support/Bedienung.h"

#include <QPushButton>
#include <QTest>

using namespace korv;
using namespace korv::test;
using namespace Qt::StringLiterals;

namespace {

// A data window over ARTIKEL with one edit bound to a floating-point field and the change action
// of the shared record actions on a button (first press starts, second press saves).
class PreisFenster : public QWidget, public TKernTraeger {
public:
    explicit PreisFenster(data::Connection* Verbindung)
    {
        setObjectName(u"FArtikelPreis"_s);
        FDQ = new data::Dataset(Verbindung, this);
        FDQ->setObjectName(u"FDQ_Artikel"_s);
        FDQ->setSql(u"SELECT * FROM ARTIKEL ORDER BY \"ART_ID\""_s);
        AL = new ui::ActionList(u"AL_Artikel"_s, this);
        A_Aendern = AL->addAction(u"A_Aendern_Artikel"_s, u"Ändern"_s);
        AktionsRolleFestlegen(A_Aendern, TAktionsRolle::Aendern);
        QObject::connect(A_Aendern, &QAction::triggered, this, [this] { AendernAktion(); });
        E_Meldebestand = new QLineEdit(this);
        E_Meldebestand->setObjectName(u"E_Meldebestand"_s);
        E_Meldebestand->setGeometry(10, 10, 200, 24);
        B_Aendern = new QPushButton(u"Ändern"_s, this);
        B_Aendern->setObjectName(u"B_Aendern"_s);
        B_Aendern->setGeometry(10, 50, 100, 24);
        QObject::connect(B_Aendern, &QPushButton::clicked, A_Aendern, &QAction::trigger);
        QObject::connect(E_Meldebestand, &QLineEdit::textChanged, this,
                         [this] { AendernAnleiern(E_Meldebestand, Recs, true); });
        resize(300, 100);
        FDQ->open();
        Recs = TDatContRecArray{TDatControlRec{}};
        DatControlRecHinzufuegen(Control_Count, Recs, FDQ, E_Meldebestand, u"ART_Meldebestand"_s);
        FDQ->first();
        const TWertAnzeige Anzeige;
        DatensatzInFormAnzeigen(this, Recs, FDQ, QString());
    }

    void AendernAktion()
    {
        if (ListenZustandVon(AL) != TListenZustand::Aendern) {
            ListenZustandMerken(AL, TListenZustand::Aendern);
            return;
        }
        if (GeaendertenDatensatzSpeichern(this, Recs, u"ARTIKEL"_s, FDQ))
            ListenZustandMerken(AL, TListenZustand::Ruhe);
    }

    data::Dataset* FDQ;
    ui::ActionList* AL;
    QAction* A_Aendern;
    QLineEdit* E_Meldebestand;
    QPushButton* B_Aendern;
    TDatContRecArray Recs;
    int Control_Count = 0;
};

class Betraege : public BindTest {};

TEST_F(Betraege, GetippterBetragWirdAlsZahlGespeichert)
{
    const struct {
        const char* Getippt;
        const char* Gespeichert; // hundredths
        QStringList Meldungen;
    } Faelle[] = {
        {"12,50 €", "1250", {}},
        {"12,50", "1250", {}},
        {"1.234,50 €", "123450", {}},
        {"-3,00 €", "-300", {}},
        {"12.5", "1250", {}},
        {",5 €", "50", {}},
        {"12 Euro", "100", {u"Der Wert \"12 Euro\" ist keine gültige Zahl für das Feld Meldebestand."_s}},
        {"3-", "100", {u"Der Wert \"3-\" ist keine gültige Zahl für das Feld Meldebestand."_s}},
        {"12,50 € €", "100", {u"Der Wert \"12,50 € €\" ist keine gültige Zahl für das Feld Meldebestand."_s}},
    };
    for (const auto& c : Faelle) {
        const QString Getippt = QString::fromUtf8(c.Getippt);
        SCOPED_TRACE(c.Getippt);
        exec({u"DELETE FROM ARTIKEL"_s,
              uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_Bezeichnung1", "ART_Meldebestand") VALUES (1, 'Kette', 1))"_s});
        dialoge_->clear();
        PreisFenster f(&conn());
        f.show();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        EXPECT_EQ(f.E_Meldebestand->text(), u"1,00"_s);

        Klicken(f.E_Meldebestand);
        Taste(Qt::Key_A, Qt::ControlModifier);
        Tippen(Getippt);
        EXPECT_EQ(f.E_Meldebestand->text(), Getippt);
        EXPECT_EQ(ListenZustandVon(f.AL), TListenZustand::Aendern);
        Klicken(f.B_Aendern);

        EXPECT_EQ(meldungen(), c.Meldungen);
        EXPECT_EQ(rows(uR"(SELECT CAST("ART_Meldebestand" * 100 AS BIGINT) FROM ARTIKEL)"_s),
                  QStringList{QString::fromLatin1(c.Gespeichert)});
        // A refused text stays typed, the change still open.
        EXPECT_EQ(ListenZustandVon(f.AL),
                  c.Meldungen.isEmpty() ? TListenZustand::Ruhe : TListenZustand::Aendern);
    }
}

} // namespace
