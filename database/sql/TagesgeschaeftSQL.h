// The statements of the daily-business cases: the list, the reload of changed cases, the link of a
// case to an order's material line, the case written by a material order and the writes after a
// mail. Every value travels as a bound parameter; the texts are built from dictionary names only.
#pragma once

#include <QString>
#include <QStringList>

namespace korv::TagesgeschaeftSQL {

// The most values the database takes in one IN list.
inline constexpr int MaxListe = 1500;

// (the left-out types, in order): every case of the first list, in key order: not "ERLEDIGT", and
// not of a type that is named (a case without type stays).
QString Liste(int AusgelasseneTypen);
// (key): the one case.
QString NachID();
// (type, state): the cases of that type in that state, in key order.
QString NachTypUndZustand();
// (origin key, area[, older area]): the cases of one origin, in key order; with MitAelterem the
// origin area may be either of two.
QString NachHerkunftListe(bool MitAelterem);
// ([employee]): the cases not "ERLEDIGT", in key order: of the employee's short name, or, with
// OhneZustaendigen, without one, or (neither) all of them.
QString Offen(bool MitZustaendigem, bool OhneZustaendigen);
// (Anzahl keys): the cases with those keys, in key order. At most MaxListe markers.
QString NachIDs(int Anzahl);
// (lowest key, highest key): the cases in that range of keys, in key order.
QString NachBereich();
// (origin area, order number, material line): TG_ID of the cases with that origin, in key order.
QString NachHerkunft();
// (Anzahl order numbers, area, older area): TG_HerkunftID, TG_HerkunftZeile, TG_ID, TG_Zustand and
// TG_HerkunftBereich of the cases of those orders' material lines, in key order. At most MaxListe
// order numbers.
QString NachAuftraegen(int Anzahl);
// (area, order number, line, case key): sets the origin of a case that has none yet, so that two
// workstations tying cases at once cannot both tie the same case.
QString HerkunftSetzen();
// (order number, line): locks a workshop order's material line until the transaction ends, so that
// two workstations ordering the same line one after the other see each other's case.
QString MaterialzeileSperren();
// (values of the fields in their order)
QString Einfuegen(const QStringList& Felder);
// (key): the fields of one case.
QString Lesen(const QStringList& Felder);
// (text, key): the internal text of one case.
QString TextInternSetzen();
// (contact key): LFT_KundenNr, LFT_TextUnterAuftrag of a supplier.
QString LieferantLesen();

} // namespace korv::TagesgeschaeftSQL
