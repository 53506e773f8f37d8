#pragma once

#include "platform/vcl/TObject.h"

#include <memory>
#include <vector>

class QWidget;

// A window built from its Qt Designer definition. Besides the usual properties, the
// definition's top-level widget may carry these dynamic properties:
//   Left, Top (int)      outer place on the screen; the window opens there
//   BorderStyle          "bsSingle" (fixed size) or "bsSizeable"
//   BorderIcons          comma list of "biSystemMenu", "biMinimize", "biMaximize"
// and any widget may carry FontHeight (int, pixels), which its children inherit.
// "MS Sans Serif" is drawn with a narrow Latin face, and its Chinese with a Chinese face.
class TForm : public TComponent {
public:
    explicit TForm(std::string name);
    ~TForm() override;

    QWidget* Widget() const { return window_; }
    std::string Caption() const;

    // Through the modal seam; returns when the form has closed.
    void ShowModal();
    // The real modal show: every other window takes no input until the form closes.
    void RunModalLoop();
    // Hides the form, ending a modal show. The close box does the same.
    void Close();
    void Show();
    void Hide();
    bool Visible() const;

protected:
    template <class Definition> void LoadDefinition() {
        Definition definition;
        definition.setupUi(window_);
        ApplyDefinition();
    }

    // The wrapper of the definition's widget called name, owned by the form.
    template <class T> T* Component(const char* name) {
        auto component = std::make_unique<T>(ChildWidget(name));
        T* raw = component.get();
        components_.push_back(std::move(component));
        return raw;
    }

private:
    void ApplyDefinition();
    QWidget* ChildWidget(const char* name) const;

    QWidget* window_;
    std::vector<std::unique_ptr<TComponent>> components_;
    struct ModalState;
    std::unique_ptr<ModalState> modal_;
};
