// What the quote window and the workshop order window share: both edit a head with its labour
// and material lines, show the head's amounts computed from the lines, fill the same lists from
// the settings and answer the same show-by-ID request. The twins differ by their tables' names
// and prefixes and by a few controls of their own, which each names in its own class.
#pragma once

#include "core/Feldname.h"
#include "database/queries/AuftragAbfragen.h"
#include "shell/datenfenster/DatenfensterForm.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class QLineEdit;
class QPlainTextEdit;

namespace korv {

namespace ui {
class ButtonedEdit;
}
class TArbeitsseite;
class TWerkstattbelegDruck;
class TWerkstattMaterial;

// The names in which the twins differ.
struct TWerkstattbelegNamen {
    TBelegArt Art = TBelegArt::Auftrag;
    QString Name;          // "F_Auftrag"
    QString Titel;         // "Aufträge"
    TTabellenName Kopf;          // "AUFTRAG"
    QString NamensTeil;    // "Auftrag"
    QString Praefix;       // "WSA_"
    TTabellenName Arbeiten;      // "AUFTRAGARBEITEN"
    QString ArbeitenPraefix; // "WSAA_"
    QString ArbeitenVorsatz; // the word of the labour edits: "WSAA_" (E_WSAA_Text)
    TTabellenName Material;      // "AUFTRAGMATERIAL"
    QString MaterialPraefix; // "WSAM_"
    QString Eigen;         // the edit of the own number
    QString Belegwort;     // "Auftrag": the totals' names ("WSA_AuftragNetto")
    QString SummenEdit;    // the word in front of the total edits: "E_WSA_"
    QString EinstellungsWort; // "WSA" / "Angebot": the state and area settings
    QString Menueteil;     // "Aufträge": the captions of the view entries
    int HilfeKontext = 0;
};

TWerkstattbelegNamen AuftragNamen();
TWerkstattbelegNamen AngebotNamen();

// Whether the text names a document: a whole number of 0 or more (blanks around it allowed).
bool BelegnummerGueltig(const QString& IDtext);

// A command whose function comes with later work: in its menu, disabled.
TMenueEintrag SpaeterEintrag(const QString& Menue, const QString& Text, const QString& Kuerzel = {},
                             const QString& Name = {});

class TWerkstattbelegFenster : public TDatenfensterForm {
    Q_OBJECT
public:
    const TWerkstattbelegNamen& Namen() const { return N_; }

    // Labour VAT percent a new document takes.
    double NeuauftragArbeitsUStSatz() const { return UStSatz_; }
    // The brands of the bicycles of the last year's orders, offered while a brand is typed.
    const QStringList& ObjektMarken() const { return Marken_; }
    // The controls shown together when the material line carries a surcharge.
    const QList<QWidget*>& AufpreisControls() const { return AufpreisControls_; }
    // The labour page: the catalogue tree and its rules on the labour lines.
    TArbeitsseite* Arbeitsseite() const { return Arbeitsseite_; }

    // Shows the document of that number; an empty text, one that is no whole number or a
    // negative number does nothing. False when nothing was shown.
    bool BelegAnzeigen(const QString& IDtext);

    // The job's questions and hints that apply, shown in the checklist beside the window; nothing
    // when the shop turned them off or the document has no labour lines.
    void FragenUndHinweise();
    // The head's amounts and the line sums again, after a line was saved or deleted.
    void KopfBetraegeNeuBerechnen();

    // The body of both windows' show-by-ID routines: the window of that kind created when needed
    // (not for a text that names no document); null when nothing was shown.
    template <typename TFenster>
    static TFenster* BelegZeigen(const QString& IDtext)
    {
        if (!BelegnummerGueltig(IDtext))
            return nullptr;
        TFenster* f = TDatenfensterForm::Fensterzeigen<TFenster>(false);
        return f && f->BelegAnzeigen(IDtext) ? f : nullptr;
    }

    // Head editing (WerkstattKopfbearbeitung.cpp): the head's new, change and delete add the
    // document's own checks to the shared actions; the lines' actions stay the shared ones.
    void A_NeuExecute(TDatenfensterTabelle& T) override;
    void A_AendernExecute(TDatenfensterTabelle& T) override;
    void A_LoeschenExecute(TDatenfensterTabelle& T) override;
    // The search offers a range of due days: a text edit with its month calendar takes the
    // date picker's place while search values are entered.
    void A_SuchenExecute(TDatenfensterTabelle& T) override;
    void A_AbbrechenExecute(TDatenfensterTabelle& T) override;
    // Removes the link between the quote shown and the order made from it (quote window only).
    void BeziehungAngebotAuftragEntfernen();

    // The commands of the menu "Report".
    TWerkstattbelegDruck* Druck = nullptr;

protected:
    explicit TWerkstattbelegFenster(TWerkstattbelegNamen Namen);
    // Run by the window's constructor after its form is set up, with what is the window's own
    // (its bindings, lists and menu items): describes, fills and wires the window. A database
    // without VAT rates stops here after its message; the window is then not shown.
    void Einrichten(QList<TFeldBeschreibung> EigeneFelder, QList<TListenBeschreibung> EigeneListen,
                    QList<TMenueEintrag> EigeneMenueEintraege, const QStringList& KopfSpalten);
    // After the window's own wiring: the printing commands, the lists and the customer mail
    // both windows have, and the edits holding the keys of the linked documents, each opening its
    // document with the edit's left button.
    void BelegbefehleEinrichten(const QList<QPair<ui::ButtonedEdit*, std::function<void(const QString&)>>>& Verweise);

    void ControlsBinden() override;
    void NachGridKlick(const TDatenfensterTabelle& T) override;
    std::function<void()> StandardWerte(const TDatenfensterTabelle& T) override;
    bool NeuPruefen(const TDatenfensterTabelle& T) override;
    bool AendernPruefen(const TDatenfensterTabelle& T) override;
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    bool eventFilter(QObject* Objekt, QEvent* Event) override;

    // The window's own computed fields of the material lines beside their amounts (the order's
    // daily-business case of a line): made with the others while the query is closed, and
    // computed for every row after the line's amounts. None by default.
    virtual void MaterialFelderAnlegen(data::Dataset&) {}
    virtual void MaterialZeileBerechnen(data::Dataset&) {}

    // The head's computed fields by their rest ("ArbeitenNetto" for WSA_ArbeitenNetto).
    QString Feld(const QString& Rest) const { return N_.Praefix + Rest; }
    QString SummenFeld(const QString& Rest) const { return Feld(N_.Belegwort + Rest); }

private:
    void BerechneteFelderAnlegen();
    void ZeilenFelderAnlegen();
    // The computed columns of the material lines (article numbers, net and line amounts) and
    // their amounts for the row being read.
    QList<TRechenfeld> MaterialRechenfelder() const;
    void MaterialzeileRechnen(data::Dataset& d);
    void ZeilenSummenAnzeigen();
    void KopfZeileBerechnen(data::Dataset& Q);
    void SummenAnzeigen();
    void ListenFuellenWerkstatt();
    void HinweiseSetzen();
    void NurLesbarSetzen();

    // A line's new, change and delete: the material lines' own, the others the shared ones, and
    // after a saved line the job's checklist.
    void ZeileNeu(TDatenfensterTabelle& T);
    void ZeileAendern(TDatenfensterTabelle& T);
    void ZeileLoeschen(TDatenfensterTabelle& T);
    // Enter in the article search text looks the article up; true when the key was taken.
    bool MaterialSucheTaste(QObject* Objekt, QEvent* Event);

    // Head editing (WerkstattKopfbearbeitung.cpp).
    void KopfbearbeitungEinrichten();
    // The head's stored value of the field rest ("Zustand"); empty without a stored row shown.
    QString GespeicherterWert(const QString& Rest);
    bool KontaktPruefen();
    void StartMaterialEintragen();
    void ArbeitenUStGeaendert();
    void ZustandGewaehlt();
    void AnrufErfolglos();
    // Appends the line with the moment to the internal history, as an entry of the user's.
    void VerlaufErgaenzen(QPlainTextEdit* Memo, const QString& Zeile);
    void KundeLookup();
    void KundeEintragen();
    void ObjektLookup();
    // Typing a brand completes it from the brands of the last year's orders; Backspace takes the
    // last typed letter back together with the completed rest. True when the key was taken.
    bool MarkeTaste(QObject* Objekt, QEvent* Event);
    // The values the orders hold in that field, offered for the edit (a completion still
    // selected cut off first); a value taken is the user's.
    void ObjektwertNachschlagen(QLineEdit* Edit, const QString& Feld);
    void FarbeWaehlen(QLineEdit* Edit);
    // Empties the due day (and the order's due time) as the user's edit of the document.
    void ZieldatumEntfernen();
    // The head in edit: a shown document is changed, an empty window starts a new one. False when
    // the head could not be put into edit (a booked document).
    bool KopfInBearbeitung();
    void TerminSucheZeigen(bool Suche);
    void TerminKalenderUmschalten();
    void TerminKalenderGeklickt(const QDate& Tag);

    TWerkstattbelegNamen N_;
    double Stundenlohn_ = 0;
    double UStSatz_ = 0;
    QStringList Marken_;
    QList<QWidget*> AufpreisControls_;
    QDate TerminAnker_;
    TArbeitsseite* Arbeitsseite_ = nullptr;
    // The totals of the heads of the block being fetched, read with one statement; a row takes
    // its own out of it, and a row calculated alone (saved, refreshed) reads its own anew.
    TKopfBetraegeLeser Leser_;
    QHash<qint64, TKopfBetraege> Block_;
    // The material page; none when the window could not be set up.
    TWerkstattMaterial* Material_ = nullptr;
};

} // namespace korv
