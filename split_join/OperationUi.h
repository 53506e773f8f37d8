#pragma once

#include <string>

// What the split and the join need of the user: message boxes and a progress bar. The
// window fulfils it with its message boxes and its bar; other users (tests, benchmarks)
// fulfil it without any window.
enum class BoxKind { Warning, Information, Confirmation };
enum class BoxButtons { Ok, YesNo };
// Closed: the box was closed by its close button, answering neither Yes nor No.
enum class Answer { Ok, Yes, No, Closed };

class ProgressBar {
public:
    virtual ~ProgressBar() = default;
    virtual int Min() const = 0;
    virtual int Max() const = 0;
    virtual void SetPosition(int position) = 0;
    virtual void SetStep(int step) = 0;
    // Advances by one step.
    virtual void StepIt() = 0;
};

class OperationUi {
public:
    virtual ~OperationUi() = default;
    virtual Answer Show(const std::string& text, BoxKind kind, BoxButtons buttons) = 0;
    virtual ProgressBar& Progress() = 0;
};
