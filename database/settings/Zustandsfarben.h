// State colours of list cells: rules "state|font|background" from the global settings, the
// material state of a workshop order, and priority colours of rows whose due time has come; and
// the state list of quotes and orders, whose setting lines are the same rules.
// Colours are 32-bit values with red in the lowest byte; the two system colours are markers.
#pragma once

#include "core/Farben.h"
#include "database/settings/GeteilteLesung.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace korv::data {
class Dataset;
}

namespace korv {

struct T_FarbRec {
    QString Text;
    int FarbeSchrift = 0;
    int FarbeHigru = 0;
};
using TFarbArr = QList<T_FarbRec>;

// A priority-colour rule: rows with this priority text take the colours once the due moment,
// less the lead time (and the row's effort when AufwandBeachten), has passed.
struct TPrioFarben {
    QString Text;
    bool AufwandBeachten = false;
    QChar Zeiteinheit; // "M" minutes, "S" hours, "T" days
    int Zeitmenge = 0;
    int Schrift = 0;
    int Hintergrund = 0;
};

// A stored priority rule row: its key and its text (null when the column is).
struct TPrioFarbenZeile {
    QString Key;
    QString Text;
    bool Null = false;
};

// The colour rules and state names the cell colouring decides by: plain values, so that a rule can
// be asked with any set of them.
struct TZustandsfarbRegeln {
    // The daily-business state colours ("Basis_TG_Zustand").
    TFarbArr FarbListe;
    QList<TPrioFarben> PrioFarbenListe;
    // The daily-business states of workshop material orders, as the global settings name them.
    QString WSAM_ZustandBestellen = QStringLiteral("bestellen");
    QString WSAM_ZustandBestellt = QStringLiteral("Bestellt");
    QString WSAM_ZustandLiegtBereit = QStringLiteral("Liegt bereit");
};

// The rules as the global settings last gave them; the settings reading fills them, the cell
// colouring reads them.
struct TZustandsfarben : TZustandsfarbRegeln {
    // The rule rows that the bulk read of the global settings met inside a
    // TGlobaleEinstellungenLesung, for PrioFarbenLesen in the same scope.
    TGeteilteLesung<QList<TPrioFarbenZeile>> PrioFarbenZeilen;
};
// The program's one set; only the GUI thread writes it.
TZustandsfarben& Zustandsfarben();

// Rules from lines "state|font|background"; a part that is no whole number gives the default.
void FarbRecsAusListe(const QStringList& Zeilen, TFarbArr& Arr);
// The earlier layout: one CONFIGALL row per state and colour, keys prefix + state. Merges the
// colours into the lines (state|font|background) for writing back.
void ZustandsfarbenLesen(TFarbArr& Arr, const QString& KeySchrift, const QString& KeyHiGru,
                         QStringList& Zeilen);
// The daily-business state colours into FarbListe, as the order and the daily-business windows
// take them when they are created: the rules of "Basis_TG_Zustand" when its text holds a "|";
// otherwise the earlier per-state colour rows, whose lines are then written back into
// "Basis_TG_Zustand" (once: the setting holds rules from then on). A setting that cannot be read
// counts as missing; a failed write back reaches the caller.
void TGZustandsfarbenLesen();

bool FarbeZuText(const TFarbArr& Arr, const QString& Text, int& Schrift, int& HiGru,
                 bool MitStandard);
bool FarbeAusListe(const QStringList& Zeilen, const QString& Text, int& Schrift, int& HiGru);
// Indexes of the query's fields whose display captions the setting (area "Basis") lists.
void FeldIndizesAusEinstellung(const data::Dataset& Q, const QString& Key, QList<int>& Indizes);

// The states fixed by the program that every quote and order list offers.
inline const QStringList FesteBelegZustaende = {QStringLiteral("angelegt"), QStringLiteral("ERLEDIGT"),
                                                QStringLiteral("OK abholbereit"), QStringLiteral("-Problem-")};

// Whether lists leave the state "GEBUCHT" out: the global setting
// "Basis_ZustandGEBUCHTnichtAnbieten" is on, or missing (booking is then offered nowhere).
bool GebuchtNichtAnbieten();

// The state list of quotes and orders: the lines of the setting text ("Basis_Angebot_Zustand",
// "Basis_WSA_Zustand"), each cut at its first "|" when AmStrichKuerzen (an order's lines carry
// their colours after it), followed by the fixed states not among them (trimmed, without case).
// "GEBUCHT" stays out while OhneGebucht.
QStringList BelegZustandsListe(const QString& EinstellungsText, bool AmStrichKuerzen, bool OhneGebucht);
// The same from the global settings: the order's list when Auftrag, else the quote's; "GEBUCHT"
// as GebuchtNichtAnbieten says.
QStringList BelegZustandsListe(bool Auftrag);

// The indexes of the captions that a setting's text lists: " " + caption occurs in it, caption
// + "," occurs in it, or it equals the caption (all without case).
QList<int> FeldIndizesAusText(const QStringList& Beschriftungen, const QString& Wert);

// State codes: -1 nothing, 0 done, 1 material ready, 2 ordered, 3 to be ordered, 4 check or
// order now, 5 problem. Without rules given, those of the global settings.
int TGZustandCode(const QString& Zustand);
int TGZustandCode(const QString& Zustand, const TZustandsfarbRegeln& Regeln);
int MaterialCode(const QString& Verfuegbarkeit);
int AuftragMaterialCode(int AuftragID);
void ZustandscodeFarbe(int Code, int& Schrift, int& HiGru);
void ZustandscodeFarbe(int Code, int& Schrift, int& HiGru, const TZustandsfarbRegeln& Regeln);
// Index into PrioFarbenListe of the rule whose alert passed most recently, or -1.
int PrioFarbeErmitteln(const QString& Prio, double Faellig, double Aufwand);
// The same over the rules given, at the moment Jetzt (a day number with time).
int PrioFarbeErmitteln(const QList<TPrioFarben>& Liste, const QString& Prio, double Faellig,
                       double Aufwand, double Jetzt);

// Which list a cell belongs to.
enum class TFarbListe { Tagesgeschaeft, Auftraege, AuftragMaterial };

} // namespace korv
