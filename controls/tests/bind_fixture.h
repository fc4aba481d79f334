// Test fixture of the binding: a database made from the dictionary, and a small data window of
// real Qt controls of every kind bound to the contacts table, with the shared "Neu" and "Ändern"
// actions as the shell runs them (first press starts, second press saves).
#pragma once

#include "core/Datenfelder.h"
#include "controls/binding/ControlBindung.h"
#include "controls/binding/Datensatzsichern.h"
#include "core/EinstellungsZugriff.h"
#include "core/Log.h"
#include "controls/ShellZuordnung.h"
#include "controls/binding/BindungsEreignisse.h"
#include "database/binding/DatControlRec.h"
#include "controls/binding/Datensatzanzeige.h"
#include "database/datenfenster/Datenfenster.h"
#include "database/datenfenster/DatenfensterZustand.h"
#include "controls/binding/ListControlFuellen.h"
#include "database/datenfenster/Datensatzschreiben.h"
#include "database/sql/Datensatzwerkzeuge.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/tests/sql_testschema.h"
#include "database/tests/query_rows.h"
#include "platform/data/Dataset.h"
#include "platform/data/DatasetModel.h"
#include "platform/data/Statement.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/ButtonedEdit.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/dialog/DialogService.h"
#include "platform/ui/LabeledEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <memory>

namespace korv::test {

// A data window over KONTAKTE with one control of each kind.
class KontaktFenster : public QWidget, public TKernTraeger {
public:
    explicit KontaktFenster(data::Connection* Verbindung)
    {
        setObjectName(QStringLiteral("FKontakte"));
        FDQ = new data::Dataset(Verbindung, this);
        FDQ->setObjectName(QStringLiteral("FDQ_Kontakte"));
        FDQ->setSql(QStringLiteral("SELECT * FROM KONTAKTE ORDER BY \"KT_ID\""));
        DBG = new QTableView(this);
        DBG->setObjectName(QStringLiteral("DBG_Kontakte"));
        AL = new ui::ActionList(QStringLiteral("AL_Kontakte"), this);
        A_Neu = AL->addAction(QStringLiteral("A_Neu_Kontakte"), QStringLiteral("Neu"));
        A_Aendern = AL->addAction(QStringLiteral("A_Aendern_Kontakte"), QStringLiteral("Ändern"));
        AktionsRolleFestlegen(A_Neu, TAktionsRolle::Neu);
        AktionsRolleFestlegen(A_Aendern, TAktionsRolle::Aendern);
        QObject::connect(A_Neu, &QAction::triggered, this, [this] { NeuAktion(); });
        QObject::connect(A_Aendern, &QAction::triggered, this, [this] { AendernAktion(); });

        E_Name = Control<QLineEdit>("E_Name");
        LE_Vorname = Control<ui::LabeledEdit>("LE_Vorname");
        LE_Vorname->setLabelText(QStringLiteral("Rufname"));
        BE_Ort = Control<ui::ButtonedEdit>("BE_Ort");
        E_KontaktAb = Control<QLineEdit>("E_KontaktAb");
        E_KontaktAb->setProperty("tag", 1);
        Cob_Kundentyp = Control<QComboBox>("Cob_Kundentyp");
        Cob_Kundentyp->addItems({QStringLiteral("Privat"), QStringLiteral("Firma"), QStringLiteral("Verein")});
        CB_inaktiv = Control<QCheckBox>("CB_inaktiv");
        L_ID = Control<QLabel>("L_ID");
        LB_Merkmal4 = Control<QListWidget>("LB_Merkmal4");
        CLB_Nicht = Control<ui::CheckListBox>("CLB_Nicht");
        CLB_Nicht->setItems({QStringLiteral("nicht kontaktieren"), QStringLiteral("kontaktieren")});
        CLB_Merkmal5 = Control<ui::CheckListBox>("CLB_Merkmal5");
        CLB_Merkmal5->setProperty("tag", 1);
        CLB_Merkmal5->setItems({QStringLiteral("Rennrad"), QStringLiteral("Kunde"), QStringLiteral("Tandem")});
        M_Info = Control<QPlainTextEdit>("M_Info");
        DTP_Geburtstag = new ui::DateTimePicker(ui::DateTimePicker::Kind::Date, this);
        DTP_Geburtstag->setObjectName(QStringLiteral("DTP_Geburtstag"));
        E_Angelegt = Control<QLineEdit>("E_Angelegt");
        RG_Keine = Control<QGroupBox>("RG_Keine");
        for (const char* t : {"ja", "nein"}) {
            auto* r = new QRadioButton(QString::fromLatin1(t), RG_Keine);
            r->setObjectName(QStringLiteral("RB_") + QString::fromLatin1(t));
        }

        const struct {
            QWidget* Control;
            const char* Feld;
        } Bindungen[] = {
            {L_ID, "KT_ID"},
            {E_Name, "KT_Name"},
            {LE_Vorname, "KT_Vorname"},
            {BE_Ort, "KT_Ort"},
            {E_KontaktAb, "KT_KontaktAb"},
            {Cob_Kundentyp, "KT_Kundentyp"},
            {CB_inaktiv, "KT_inaktiv"},
            {LB_Merkmal4, "KT_Merkmal4"},
            {CLB_Nicht, "KT_NichtKontaktieren"},
            {CLB_Merkmal5, "KT_Merkmal5"},
            {M_Info, "KT_Info"},
            {DTP_Geburtstag, "KT_Geburtstag"},
            {E_Angelegt, "KT_created_DT"},
            {RG_Keine, "KT_KeineKontaktaufnahme"},
        };
        // Opened once for its fields, whose captions the binding sets.
        FDQ->open();
        Recs = TDatContRecArray{TDatControlRec{}};
        for (const auto& b : Bindungen)
            DatControlRecHinzufuegen(Control_Count, Recs, FDQ, b.Control, QString::fromLatin1(b.Feld));
    }

    template <typename W>
    W* Control(const char* Name)
    {
        auto* w = new W(this);
        w->setObjectName(QString::fromLatin1(Name));
        return w;
    }

    // The list opened and its current row shown, as the grid click does.
    void Oeffnen()
    {
        FDQ->close();
        FDQ->open();
        if (!FDQ->isEmpty())
            DatensatzInFormAnzeigen(this, Recs, FDQ, QString());
    }

    // Types into an edit as the user does (the edit then counts as changed by the user).
    static void Tippen(QLineEdit* e, const QString& Text)
    {
        e->setText(Text);
        e->setModified(true);
    }
    // The reaction of the window's change handlers: every edit reaches the binding.
    void Bearbeitet(QWidget* w) { AendernAnleiern(w, Recs, true); }

    // The list's state kept by the engine, and the captions shown for it.
    void Zeigen(TListenZustand Zustand)
    {
        ListenZustandMerken(AL, Zustand);
        A_Neu->setText(Zustand == TListenZustand::Neu ? QStringLiteral("Speichern") : QStringLiteral("Neu"));
        A_Aendern->setText(Zustand == TListenZustand::Aendern ? QStringLiteral("Speichern")
                                                              : QStringLiteral("Ändern"));
    }
    void NeuAktion()
    {
        if (ListenZustandVon(AL) != TListenZustand::Neu) {
            ControlsLeeren(this, Recs, QStringLiteral("KONTAKTE"), nullptr, QString());
            ControlRecWerteLeeren(Recs, QStringLiteral("KONTAKTE"), false);
            Zeigen(TListenZustand::Neu);
            AQ = AQ_Neu;
            return;
        }
        if (NeuenDatensatzSpeichern(this, Recs, QStringLiteral("KONTAKTE"), FDQ)) {
            Zeigen(TListenZustand::Ruhe);
            AQ = AQ_ohneZiel;
        }
    }
    void AendernAktion()
    {
        ++AendernGestartet;
        if (ListenZustandVon(AL) != TListenZustand::Aendern) {
            Zeigen(TListenZustand::Aendern);
            AQ = AQ_Aendern;
            return;
        }
        if (GeaendertenDatensatzSpeichern(this, Recs, QStringLiteral("KONTAKTE"), FDQ)) {
            Zeigen(TListenZustand::Ruhe);
            AQ = AQ_ohneZiel;
        }
    }

    QVariant Wert(const QString& Feld) const
    {
        QVariant w;
        ControlRecWert(Recs, Feld, false, w);
        return w;
    }

    data::Dataset* FDQ;
    QTableView* DBG;
    ui::ActionList* AL;
    QAction* A_Neu;
    QAction* A_Aendern;
    QLineEdit* E_Name;
    ui::LabeledEdit* LE_Vorname;
    ui::ButtonedEdit* BE_Ort;
    QLineEdit* E_KontaktAb;
    QComboBox* Cob_Kundentyp;
    QCheckBox* CB_inaktiv;
    QLabel* L_ID;
    QListWidget* LB_Merkmal4;
    ui::CheckListBox* CLB_Nicht;
    ui::CheckListBox* CLB_Merkmal5;
    QPlainTextEdit* M_Info;
    ui::DateTimePicker* DTP_Geburtstag;
    QLineEdit* E_Angelegt;
    QGroupBox* RG_Keine;
    TDatContRecArray Recs;
    int Control_Count = 0;
    TActionQuelle AQ = AQ_ohneZiel;
    int AendernGestartet = 0;
};

// A fresh database per test with the tables the binding tests use, on the SQL layer's
// connection; dialogs scripted, the clock and the user fixed, the log in the test folder.
class BindTest : public ::testing::Test {
protected:
    // Embedded, as a single workstation; client/server cases override it.
    virtual TestDatabase::Mode Modus() const { return TestDatabase::Mode::Embedded; }

    void SetUp() override
    {
        if (Modus() == TestDatabase::Mode::Server && !TestDatabase::serverAvailable())
            GTEST_SKIP() << "kein Firebird-Server für Client/Server-Tests eingerichtet";
        FeldRecordsErzeugen();
        db_ = std::make_unique<TestDatabase>(Modus());
        TabellenAnlegen(*db_, {"KONTAKTE", "KONTAKTAUFNAHME", "CONFIGLASTCHANGE", "ARTIKEL",
                               "PSFELD", "BILDER", "MITARBEITER", "EINSATZSTELLEN"});
        SQLDatenbankSetzen(&db_->connection());
        DatenOrdnerLokal = db_->folder();
        SQLUmgebung.Jetzt = [] { return 46003.5625; }; // 12.12.2025 13:30
        SQLUmgebung.Benutzer = [] { return QStringLiteral("Werkstatt1"); };
        NeuStartPauseMs = 0;
        EinstellungsZugriff::InstanzSetzen(&einstellungen_);
        dialoge_ = std::make_unique<ui::ScriptedDialogs>();
    }
    void TearDown() override
    {
        dialoge_.reset();
        EinstellungsZugriff::InstanzSetzen(nullptr);
        NachSchluesselVergabeHook = nullptr;
        SQLUmgebung.Jetzt = nullptr;
        SQLUmgebung.Benutzer = nullptr;
        NeuStartPauseMs = 100;
        SQLDatenbankSetzen(nullptr);
        db_.reset();
        DatenOrdnerLokal.clear();
    }

    data::Connection& conn() { return db_->connection(); }
    void exec(const QStringList& sql) { db_->exec(sql); }

    // The rows of a select as texts ("NULL" for null), columns joined by "|".
    QStringList rows(const QString& sql) { return queryRows(conn(), sql); }

    // The texts of every message shown so far.
    QStringList meldungen() const
    {
        QStringList l;
        for (const auto& q : dialoge_->asked())
            l << q.text;
        return l;
    }

    std::unique_ptr<TestDatabase> db_;
    EinstellungenImSpeicher einstellungen_;
    std::unique_ptr<ui::ScriptedDialogs> dialoge_;
};

} // namespace korv::test
