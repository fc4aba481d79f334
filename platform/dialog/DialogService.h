// The one way the program asks the user anything: message boxes, confirmations, input boxes,
// password entry and file/folder choice, with German button captions; tests script the answers.
// Without widgets: the layers below the shell ask through it, and the widget layer installs the
// presenter that shows the real dialogs (platform/ui/DialogService.h).
#pragma once

#include <QFlags>
#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace korv::ui {

enum class DialogKind {
    Information,  // message box, icon "i"
    Warning,      // message box, warning icon
    Error,        // message box, error icon
    Confirmation, // question with a choice of buttons
    Input,        // one line of text
    Password,     // one line of text, typed masked
    Folder,       // choose an existing folder
    OpenFile,     // choose an existing file
    SaveFile,     // choose a file name to write
};

// Button captions as the user sees them: "OK", "Ja", "Nein", "Abbrechen", "Ja, alle".
enum class DialogButton {
    None = 0,
    Ok = 1,
    Yes = 2,
    No = 4,
    Cancel = 8,
    YesToAll = 16, // "yes" for this and every like question that follows
};
Q_DECLARE_FLAGS(DialogButtons, DialogButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(DialogButtons)

QString buttonCaption(DialogButton button);
// The button that counts when a question is closed without one: Cancel when offered, else No,
// else the first offered.
DialogButton escapeButton(DialogButtons buttons);

// One question as it was put to the user (or to the script).
struct DialogQuestion {
    DialogKind kind = DialogKind::Information;
    QString caption;  // window title; empty = the kind's default title
    QString text;     // message, prompt or file-dialog title, "\r\n" kept as given
    DialogButtons buttons;
    QString value;    // input default, start folder or start file name
    QString filter;   // file dialogs: "PDF-Dateien (*.pdf)" …
    DialogButton defaultButton = DialogButton::None; // None = the first offered button
    bool answeredByScript = false;
};

// What the user did: the button pressed and, for input, password, file and folder dialogs,
// the text entered or the path chosen (then the button is Ok).
struct DialogAnswer {
    DialogButton button = DialogButton::Ok;
    QString text;
    // Scripts only: the question is shown in its real dialog instead, and worked there.
    bool shownReal = false;

    static DialogAnswer pressed(DialogButton b) { return {b, {}, false}; }
    static DialogAnswer entered(const QString& t) { return {DialogButton::Ok, t, false}; }
    static DialogAnswer cancelled() { return {DialogButton::Cancel, {}, false}; }
};

class DialogService {
public:
    // Message boxes with the single button "OK".
    static void information(const QString& text, const QString& caption = {});
    static void warning(const QString& text, const QString& caption = {});
    static void error(const QString& text, const QString& caption = {});

    // A question with the given buttons; returns the button pressed. Closing the box without a
    // button counts as Cancel when offered, else No, else the only button.
    static DialogButton ask(const QString& text, DialogButtons buttons,
                            DialogKind kind = DialogKind::Confirmation, const QString& caption = {},
                            DialogButton defaultButton = DialogButton::None);
    // Confirmation with "Ja" and "Nein"; true on "Ja".
    static bool confirm(const QString& text, const QString& caption = {});

    // Input box; the text entered, or nothing when the user cancelled.
    static std::optional<QString> input(const QString& caption, const QString& prompt,
                                        const QString& value = {});
    // Masked entry; the text entered, or nothing when the user cancelled.
    static std::optional<QString> password(const QString& caption, const QString& prompt);

    // File and folder choice; an empty text when the user cancelled.
    static QString chooseFolder(const QString& title, const QString& startFolder = {});
    static QString chooseOpenFile(const QString& title, const QString& startFolder = {},
                                  const QString& filter = {});
    static QString chooseSaveFile(const QString& title, const QString& startName = {},
                                  const QString& filter = {});

    // The title shown when a question carries no caption of its own.
    static QString defaultCaption(DialogKind kind);

    // The general entry every routine above goes through.
    static DialogAnswer put(DialogQuestion question);

    // Shows real dialogs even on the offscreen platform; for tests that drive a dialog through
    // its widgets. Scripts still take precedence.
    static void setRealDialogsWhenHeadless(bool on);
    static bool realDialogsWhenHeadless();

    // A window that steps aside while the user is asked something: it is hidden for as long as
    // a question is open and shown again afterwards. For windows that stay on top of everything
    // (the splash of the start-up), which would otherwise cover the question and its buttons.
    // The registration ends with the window.
    static void stepAsideWhileAsking(QObject* window);

    // Called with true before each question is put to the user (or the script) and with false
    // once it is answered: time limits of the program's work pause meanwhile.
    static void setAskingHook(std::function<void(bool asking)> hook);
    // The windows registered so, those still alive.
    static QList<QObject*> windowsSteppingAside();

    // Once the program has been told to stop, no question is put to the user any more: each
    // gets its escape answer at once (Cancel, else No, else OK), so that the program can end
    // in order instead of waiting for a click.
    static void setEnding(bool on);
    static bool ending();

    // For a program whose user answers every question: where nobody could see a question (no
    // presenter, no user present) and no script answers it, the program says so on stderr and
    // ends with this exit code instead of answering for its user. 0 (the default): such a
    // question takes its escape answer, with a warning on stderr.
    static void setEndWhenNobodyAnswers(int exitCode);
};

// What shows a question to the user: the real dialogs of the widget layer. While a question is
// open (whoever answers it, the user or a script) the presenter is told, so that windows which
// step aside can hide. present() is asked only when neither the end of the program nor a script
// answers, and when the presenter says a user is there.
class DialogPresenter {
public:
    virtual ~DialogPresenter() = default;
    // Called when a question opens; what it returns is let go when the question is answered.
    virtual std::shared_ptr<void> questionOpen() const { return {}; }
    // False where nobody could answer (no application with windows, a headless platform without
    // setRealDialogsWhenHeadless): the question then takes its escape answer at once.
    virtual bool userPresent() const = 0;
    virtual DialogAnswer present(const DialogQuestion& question) const = 0;
};

// Installs the presenter (nullptr: none, every question unattended). The caller keeps ownership.
void setDialogPresenter(const DialogPresenter* presenter);

// Scripted mode for tests: while an object lives, no window opens; every question is recorded
// and answered from the queue. Plain messages (only "OK") take no answer from the queue. A
// question the script did not foresee gets the escape answer (Cancel, else No, else OK) and is
// counted in unforeseen(). An answer that does not fit its question throws std::logic_error.
// Without a script, where no user can answer (no presenter, the offscreen and minimal platforms)
// questions are answered the same way, with a warning on stderr, so nothing ever waits for a click.
class ScriptedDialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs();
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    ScriptedDialogs& answer(DialogAnswer a);
    ScriptedDialogs& answer(DialogButton b) { return answer(DialogAnswer::pressed(b)); }
    ScriptedDialogs& answerText(const QString& t) { return answer(DialogAnswer::entered(t)); }
    // The next question that takes an answer is shown in its real dialog (on the offscreen
    // platform with setRealDialogsWhenHeadless), for the test to work it through its widgets;
    // it is recorded like the others.
    ScriptedDialogs& showReal();

    const QList<DialogQuestion>& asked() const { return asked_; }
    // Called while each question is open, before it is answered (tests look at the screen then).
    std::function<void(const DialogQuestion&)> whileAsked;
    int unforeseen() const { return unforeseen_; }
    int pending() const { return int(answers_.size()); }
    void clear();

private:
    friend class DialogService;
    DialogAnswer respond(DialogQuestion q);

    std::deque<DialogAnswer> answers_;
    QList<DialogQuestion> asked_;
    int unforeseen_ = 0;
    ScriptedDialogs* previous_ = nullptr;
};

} // namespace korv::ui
