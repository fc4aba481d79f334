// Dialog service: the questions, their scripted answers for tests, and the hand-over to the
// presenter that shows real dialogs.
#include "platform/dialog/DialogService.h"

#include <functional>

#include <QPointer>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace korv::ui {

namespace {

// What the service holds for the whole program: who answers (a script, the presenter, or
// nobody), whether the program is ending, and who is told while a question is open. Only the
// GUI thread asks.
struct ServiceState {
    // The innermost living ScriptedDialogs, or null. Its constructor and destructor set this; it
    // is not owned.
    ScriptedDialogs* script = nullptr;
    // Not owned: whoever sets a presenter must keep it alive or set null before it goes.
    const DialogPresenter* presenter = nullptr;
    bool realWhenHeadless = false;
    bool ending = false;
    // 0 switches this off, so the program cannot be made to end with exit code 0 this way.
    int endWhenNobodyAnswers = 0;
    // QPointer turns null when its window is destroyed, so windows need not sign off.
    QList<QPointer<QObject>> stepAsideWindows;
    // Called with true before a question and with false after it (see setAskingHook).
    std::function<void(bool)> askingHook;
};

ServiceState& state()
{
    static ServiceState s;
    return s;
}

// Tells the presenter and the asking hook for as long as a question is open, whoever answers it.
class OpenQuestion {
public:
    // The presenter is told first and hands out a token that stands for the open question; then
    // the hook hears true.
    OpenQuestion()
        : token_(state().presenter ? state().presenter->questionOpen() : nullptr)
    {
        if (state().askingHook)
            state().askingHook(true);
    }
    ~OpenQuestion()
    {
        // Dropped by hand because members are destroyed only after the destructor body, which
        // would be after the hook had heard false.
        token_.reset();
        if (state().askingHook)
            state().askingHook(false);
    }
    // A copy would call the hook with false a second time for the same question.
    OpenQuestion(const OpenQuestion&) = delete;
    OpenQuestion& operator=(const OpenQuestion&) = delete;

private:
    std::shared_ptr<void> token_;
};

// The order matters to escapeButton(): the first button present wins once Cancel and No are ruled
// out.
const DialogButton kAllButtons[] = {DialogButton::Ok, DialogButton::Yes, DialogButton::YesToAll,
                                    DialogButton::No, DialogButton::Cancel};

// True only for a lone OK button with one of these three kinds. A Confirmation with just OK still
// counts as a question and uses up a scripted answer.
bool isMessageOnly(const DialogQuestion& q)
{
    return q.buttons == DialogButtons(DialogButton::Ok)
           && (q.kind == DialogKind::Information || q.kind == DialogKind::Warning
               || q.kind == DialogKind::Error);
}

// Kinds whose answer carries text. put() gives them OK and Cancel by default, and respond() keeps
// their text.
bool takesText(DialogKind kind)
{
    return kind == DialogKind::Input || kind == DialogKind::Password || kind == DialogKind::Folder
           || kind == DialogKind::OpenFile || kind == DialogKind::SaveFile;
}

DialogAnswer unattendedAnswer(const DialogQuestion& q)
{
    if (state().endWhenNobodyAnswers != 0) {
        // Nobody can see it: the program ends rather than answer for its user.
        std::fprintf(stderr, "Keine Anzeige, auf der die Meldung gezeigt werden kann; das Programm endet: %s\n",
                     qPrintable(q.text));
        // _Exit runs no destructors or exit handlers and need not flush streams, so the message is
        // pushed out first.
        std::fflush(stderr);
        std::_Exit(state().endWhenNobodyAnswers);
    }
    // The most cautious button stands in for the user: No for Yes/No, Cancel for an input.
    const DialogAnswer a = DialogAnswer::pressed(escapeButton(q.buttons));
    // Where nobody sees the window, what it said is kept on the error channel.
    if (isMessageOnly(q))
        qWarning("Meldung ohne Benutzer: %s", qPrintable(q.text));
    else
        qWarning("Dialog ohne Benutzer beantwortet mit \"%s\": %s",
                 qPrintable(buttonCaption(a.button)), qPrintable(q.text));
    return a;
}

// Fills in nothing: an empty set of buttons is completed later in put().
DialogQuestion question(DialogKind kind, const QString& caption, const QString& text,
                        DialogButtons buttons, const QString& value, const QString& filter,
                        DialogButton defaultButton = DialogButton::None)
{
    DialogQuestion q;
    q.kind = kind;
    q.caption = caption;
    q.text = text;
    q.buttons = buttons;
    q.value = value;
    q.filter = filter;
    q.defaultButton = defaultButton;
    return q;
}

} // namespace

// Yes/No/Cancel gives Cancel, Yes/No gives No, and Yes with YesToAll gives Yes. An empty set gives
// Ok.
DialogButton escapeButton(DialogButtons buttons)
{
    if (buttons.testFlag(DialogButton::Cancel))
        return DialogButton::Cancel;
    if (buttons.testFlag(DialogButton::No))
        return DialogButton::No;
    for (DialogButton b : kAllButtons)
        if (buttons.testFlag(b))
            return b;
    return DialogButton::Ok;
}

QString buttonCaption(DialogButton button)
{
    switch (button) {
    case DialogButton::Ok: return QStringLiteral("OK");
    case DialogButton::Yes: return QStringLiteral("Ja");
    case DialogButton::No: return QStringLiteral("Nein");
    case DialogButton::Cancel: return QStringLiteral("Abbrechen");
    case DialogButton::YesToAll: return QStringLiteral("Ja, alle");
    case DialogButton::None: break;
    }
    return {};
}

QString DialogService::defaultCaption(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Information: return QStringLiteral("Information");
    case DialogKind::Warning: return QStringLiteral("Warnung");
    case DialogKind::Error: return QStringLiteral("Fehler");
    case DialogKind::Confirmation: return QStringLiteral("Bestätigung");
    case DialogKind::Input: return QStringLiteral("Eingabe");
    case DialogKind::Password: return QStringLiteral("Passwort");
    case DialogKind::Folder: return QStringLiteral("Ordner wählen");
    case DialogKind::OpenFile: return QStringLiteral("Datei öffnen");
    case DialogKind::SaveFile: return QStringLiteral("Datei speichern");
    }
    return {};
}

// The one way for all questions. The ending program is considered first, then the script, then the
// presenter; without a present user the answer comes from unattendedAnswer().
DialogAnswer DialogService::put(DialogQuestion q)
{
    // Done before anything else, because the script's check, the escape button and the presenter
    // all rely on the final set.
    if (!q.buttons) {
        q.buttons = takesText(q.kind) ? DialogButtons(DialogButton::Ok | DialogButton::Cancel)
                                      : DialogButtons(DialogButton::Ok);
    }
    // Returns before OpenQuestion exists, so neither the presenter nor the hook hears of it. A
    // script still lists the question, but none of its waiting answers is used up.
    if (state().ending) {
        const DialogAnswer a = DialogAnswer::pressed(escapeButton(q.buttons));
        if (state().script)
            state().script->asked_.append(q);
        return a;
    }
    // Needs a name, as a temporary would end with this line. It closes the question on every
    // return and also when respond() throws.
    const OpenQuestion open;
    if (state().script) {
        const DialogAnswer a = state().script->respond(q);
        // shownReal means the script passes this question on; it then takes the same way as one
        // without a script.
        if (!a.shownReal)
            return a;
        if (!state().presenter || !state().presenter->userPresent())
            return unattendedAnswer(q);
        return state().presenter->present(q);
    }
    if (!state().presenter || !state().presenter->userPresent())
        return unattendedAnswer(q);
    return state().presenter->present(q);
}

void DialogService::setRealDialogsWhenHeadless(bool on)
{
    state().realWhenHeadless = on;
}

bool DialogService::realDialogsWhenHeadless()
{
    return state().realWhenHeadless;
}

void DialogService::stepAsideWhileAsking(QObject* window)
{
    QList<QPointer<QObject>>& l = state().stepAsideWindows;
    // Entries of destroyed windows are cleared here, so a call with null only tidies the list. A
    // window already listed is not added twice.
    l.removeAll(QPointer<QObject>());
    if (window && !windowsSteppingAside().contains(window))
        l.append(window);
}

// The plain pointers are good only as long as the windows live; use them at once rather than
// keeping them.
QList<QObject*> DialogService::windowsSteppingAside()
{
    QList<QObject*> l;
    for (const QPointer<QObject>& p : std::as_const(state().stepAsideWindows))
        if (p)
            l << p.data();
    return l;
}

void setDialogPresenter(const DialogPresenter* presenter)
{
    state().presenter = presenter;
}

// An empty function switches the hook off. It is looked up afresh at the end of a question, so a
// hook replaced meanwhile gets the false.
void DialogService::setAskingHook(std::function<void(bool asking)> hook)
{
    state().askingHook = std::move(hook);
}

void DialogService::setEnding(bool on)
{
    state().ending = on;
}

void DialogService::setEndWhenNobodyAnswers(int exitCode)
{
    state().endWhenNobodyAnswers = exitCode;
}

bool DialogService::ending()
{
    return state().ending;
}

void DialogService::information(const QString& text, const QString& caption)
{
    put(question(DialogKind::Information, caption, text, DialogButton::Ok, {}, {}));
}

void DialogService::warning(const QString& text, const QString& caption)
{
    put(question(DialogKind::Warning, caption, text, DialogButton::Ok, {}, {}));
}

void DialogService::error(const QString& text, const QString& caption)
{
    put(question(DialogKind::Error, caption, text, DialogButton::Ok, {}, {}));
}

DialogButton DialogService::ask(const QString& text, DialogButtons buttons, DialogKind kind,
                                const QString& caption, DialogButton defaultButton)
{
    return put(question(kind, caption, text, buttons, {}, {}, defaultButton)).button;
}

// Only Yes counts: No, an ending program and an absent user all give false.
bool DialogService::confirm(const QString& text, const QString& caption)
{
    return ask(text, DialogButton::Yes | DialogButton::No, DialogKind::Confirmation, caption)
           == DialogButton::Yes;
}

// Empty text confirmed with OK comes back as an empty string, while any other button gives
// nullopt, so callers can tell the two apart.
std::optional<QString> DialogService::input(const QString& caption, const QString& prompt,
                                            const QString& value)
{
    const DialogAnswer a = put(question(DialogKind::Input, caption, prompt, {}, value, {}));
    if (a.button != DialogButton::Ok)
        return std::nullopt;
    return a.text;
}

std::optional<QString> DialogService::password(const QString& caption, const QString& prompt)
{
    const DialogAnswer a = put(question(DialogKind::Password, caption, prompt, {}, {}, {}));
    if (a.button != DialogButton::Ok)
        return std::nullopt;
    return a.text;
}

// The button is not returned, so the caller has to go by the text. respond() clears the text of a
// scripted answer other than OK.
QString DialogService::chooseFolder(const QString& title, const QString& startFolder)
{
    return put(question(DialogKind::Folder, {}, title, {}, startFolder, {})).text;
}

QString DialogService::chooseOpenFile(const QString& title, const QString& startFolder,
                                      const QString& filter)
{
    return put(question(DialogKind::OpenFile, {}, title, {}, startFolder, filter)).text;
}

QString DialogService::chooseSaveFile(const QString& title, const QString& startName,
                                      const QString& filter)
{
    // The suggested name travels in the same value field that carries the start folder for the
    // other two choosers.
    return put(question(DialogKind::SaveFile, {}, title, {}, startName, filter)).text;
}

// Remembers the script in force, so scripts can be nested and the inner one answers.
ScriptedDialogs::ScriptedDialogs()
    : previous_(state().script)
{
    state().script = this;
}

// Scripts must end in reverse order of creation; otherwise a later destructor would put back a
// pointer to one already gone.
ScriptedDialogs::~ScriptedDialogs()
{
    state().script = previous_;
}

DialogAnswer ScriptedDialogs::respond(DialogQuestion q)
{
    // Runs before the queue is looked at, so the callback can still add the answer to this very
    // question.
    if (whileAsked)
        whileAsked(q);
    // Messages use up no answer, so one shown between two questions does not shift the queue.
    if (isMessageOnly(q)) {
        q.answeredByScript = true;
        asked_.append(q);
        return DialogAnswer::pressed(DialogButton::Ok);
    }
    // With the queue empty the question gets its escape button and is counted, and
    // answeredByScript is not set on it.
    if (answers_.empty()) {
        ++unforeseen_;
        asked_.append(q);
        return DialogAnswer::pressed(escapeButton(q.buttons));
    }
    DialogAnswer a = answers_.front();
    // Taken off before the check below, so an answer that does not fit is gone even though it
    // throws.
    answers_.pop_front();
    // Skips the button check, since the user and not the script will choose the button.
    if (a.shownReal) {
        asked_.append(q);
        return a;
    }
    // A misfit, such as Yes to an OK/Cancel input, throws before the question is added to asked_.
    if (!q.buttons.testFlag(a.button))
        throw std::logic_error(
            QStringLiteral("Scripted answer \"%1\" does not fit the question \"%2\"")
                .arg(buttonCaption(a.button), q.text)
                .toStdString());
    // Text survives only with OK on a kind that takes text, so a scripted Cancel cannot return
    // any.
    if (a.button != DialogButton::Ok || !takesText(q.kind))
        a.text.clear();
    q.answeredByScript = true;
    asked_.append(q);
    return a;
}

ScriptedDialogs& ScriptedDialogs::answer(DialogAnswer a)
{
    answers_.push_back(std::move(a));
    return *this;
}

// Queues an entry that holds a place in the order; respond() does not check its button.
ScriptedDialogs& ScriptedDialogs::showReal()
{
    DialogAnswer a;
    a.shownReal = true;
    return answer(a);
}

// Empties the queue, the record and the count, but the script stays in force and whileAsked is
// kept.
void ScriptedDialogs::clear()
{
    answers_.clear();
    asked_.clear();
    unforeseen_ = 0;
}

} // namespace korv::ui
