#pragma once

#include "fieldcalc/engine/ui/number_edit.h"
#include "platform/prompts.h"

#include <QDialog>

#include <functional>
#include <vector>

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QPushButton;

namespace fieldcalc {

/// A dialog of labelled rows above the buttons "确定" and "取消", whose object names are "ok" and "cancel".
///
/// Each row is tied to a variable, which must live as long as the dialog is in use. The row shows it at
/// once and again at `ShowValues`; it changes only at `ReadControls`, which OK calls. `name` becomes
/// the control's object name. The tab order is the order of adding.
class FormDialog : public QDialog {
public:
    enum class Place { Below, Beside };

    explicit FormDialog(const QString& title, QWidget* parent = nullptr);

    /// Later rows go into a new column, below or beside the last one. With a title it is framed.
    void BeginGroup(const QString& title = {}, Place place = Place::Below);

    NumberEdit* AddNumber(const QString& label, const QString& name, double& value, NumberUnit unit = {});
    QLineEdit* AddText(const QString& label, const QString& name, QString& value);

    /// A typed number that is kept as the text the user typed, without blanks around it.
    NumberEdit* AddNumberText(const QString& label, const QString& name, QString& value,
                              NumberRule rule = {});
    QComboBox* AddCombo(const QString& label, const QString& name, const QStringList& items, int& index);

    /// Ticked when the flag is not 0; stores 0 or 1.
    QCheckBox* AddCheck(const QString& text, const QString& name, int& flag);

    /// A line of radio buttons, named `name` + "0", "1" and so on. Their ids are their indexes.
    QButtonGroup* AddRadios(const QString& name, const QStringList& texts, int& index);

    /// A path with a button, named `name` + "Browse", that opens a chooser.
    QLineEdit* AddPath(const QString& label, const QString& name, QString& path, platform::FileMode mode,
                       const platform::FileRequest& request, const QString& buttonText = "...");

    /// A read-only edit for a result, tied to nothing.
    QLineEdit* AddOutput(const QString& label, const QString& name);

    /// Any other control, tied to nothing. Without a label it takes the column's whole width.
    void AddRow(const QString& label, QWidget* control);

    /// Several controls side by side.
    void AddLine(const QString& label, const QWidgetList& controls);

    /// A further button, to the left of OK.
    QPushButton* AddButton(const QString& text, const QString& name, std::function<void()> action);

    /// To be renamed or hidden.
    [[nodiscard]] QPushButton* OkButton() const { return ok_; }
    [[nodiscard]] QPushButton* CancelButton() const { return cancel_; }

    /// Controls to variables. False, with a message and nothing stored, when a number is none.
    [[nodiscard]] bool ReadControls();

    /// Controls to variables without checking the numbers, for a change that keeps the dialog open: a
    /// number edit that holds no number leaves its variable as it was, and a number kept as text takes
    /// what was typed.
    void TakeControls();

    /// Variables to controls.
    void ShowValues();

    /// Runs the dialog modally; true when it ends with OK.
    [[nodiscard]] bool Run();

    void accept() override;

private:
    struct Binding {
        std::function<void()> show;
        std::function<void()> read;
    };

    void Bind(Binding binding);
    void BindText(QLineEdit* edit, QString& value);
    void PutButtonsLastInTabOrder();

    QBoxLayout* groupLines_;
    QBoxLayout* groupLine_ = nullptr;
    QFormLayout* form_ = nullptr;
    QBoxLayout* extraButtons_;
    QPushButton* ok_;
    QPushButton* cancel_;
    std::vector<Binding> bindings_;
};

} // namespace fieldcalc
