// The contacts window's ready-made list selections, its country assignment, its street-word
// correction, its duplicate searches, and the wiring of these and the mailing commands into its
// menus.
#pragma once

#include <QString>

#include <functional>

namespace korv {

class TFkontakte;
namespace data {
class Dataset;
}

// Enables the menu items of the list tools and the mailing and connects them; the items of the
// two features without a title stay hidden.
void KontaktWerkzeugeVerbinden(TFkontakte& F);

// Replaces the list's statement by the one Abfrage sets (a named query of the contacts), opens it
// and shows the hits; false (with the message) when an entry is still open or the statement fails.
bool KontaktlisteSetzen(TFkontakte& F, const std::function<void(data::Dataset*)>& Abfrage);

void AllePartner(TFkontakte& F);
void AlleLieferanten(TFkontakte& F);
void AlleBeschaeftigten(TFkontakte& F);
void OhneMerkmal(TFkontakte& F, int Merkmal);
// Sets one country, asked for, in every listed contact that holds another one; says what it did.
void LandZuweisen(TFkontakte& F);

// Writes the street words "strasse" and "str." out as "Straße" in the address lines and billing
// address lines of all contacts; each changed value is stored at once.
void StrassenwoerterKorrigieren();

enum class TDoublettenSuche { Mail, Festnetz, PLZAdresse, OrtAdresse };
void DoublettenSuchen(TFkontakte& F, TDoublettenSuche Suche);

} // namespace korv
