// The function-options dialog: FrmOptionState shown in widgets.
#pragma once

#include <QColor>
#include <QDialog>

#include <memory>
#include <optional>

#include "ui/settings/frm_option_state.h"

namespace kt {
struct App;
}

namespace kt::ui {

class FormMirror;

// The colour dialog behind the (hidden) colour swatch; tests replace it.
class ColourChooser {
public:
    virtual ~ColourChooser() = default;
    // The chosen colour; nullopt when the user cancelled.
    virtual std::optional<QColor> Choose(QWidget* parent, const QColor& initial) = 0;
};

class FrmOption : public QDialog {
    Q_OBJECT

public:
    // `colours` null: the system's colour dialog.
    FrmOption(App& app, QWidget* owner = nullptr, std::shared_ptr<ColourChooser> colours = nullptr);
    ~FrmOption() override;

    FrmOptionState& state() { return state_; }
    FormMirror& mirror() { return *mirror_; }
    // The widget of a control, by its name ("Combo1_3").
    QWidget* Control(const std::string& name) const;

    // The swatch's click: the colour dialog, then the swatch's background.
    void Text3Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void PlaceLabels();
    void OnOK();

    App& app_;
    std::shared_ptr<ColourChooser> colours_;
    FrmOptionState state_;
    FormMirror* mirror_ = nullptr;
};

}  // namespace kt::ui
