#pragma once

#include "platform/vcl/TForm.h"

#include <QWidget>
#include <functional>
#include <string>
#include <utility>

// A form whose definition a test builds in code, as uic's setupUi would.
struct CodeDefinition {
    static inline std::function<void(QWidget*)> build;
    void setupUi(QWidget* window) { build(window); }
};

class CodeForm : public TForm {
public:
    CodeForm(std::string name, std::function<void(QWidget*)> build) : TForm(std::move(name)) {
        CodeDefinition::build = std::move(build);
        LoadDefinition<CodeDefinition>();
    }

    template <class T> T* Get(const char* name) { return Component<T>(name); }
};

// A child widget of parent named like the component it stands for.
template <class W> W* Child(QWidget* parent, const char* name) {
    auto* widget = new W(parent);
    widget->setObjectName(name);
    return widget;
}
