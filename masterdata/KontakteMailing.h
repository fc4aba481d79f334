// The contacts window's mailing commands: the next addresses of the current mailing action on the
// clipboard, and the list of the contacts that have not taken part in it.
#pragma once

namespace korv {

class TFkontakte;

// Collects up to MaxAnzahlMailadressen addresses of the listed contacts not yet served in the
// current action, marks those contacts and logs a dialog line for each, and puts the addresses on
// the clipboard. The marks and lines are written in one transaction, before the clipboard is
// filled: an error marks nobody and leaves the clipboard as it was.
void ErsteX_MailadressenInKontaktundDialogeintragen(TFkontakte& F, int MaxAnzahlMailadressen);
// Lists the contacts whose last mailing action is none or another one than the current.
void LetzteMailingAktionNichtTeilgenommen(TFkontakte& F);

} // namespace korv
