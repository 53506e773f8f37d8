#pragma once

#include <functional>
#include <string>

class TObject {
public:
    virtual ~TObject() = default;
};

// An event handler: it gets the object that raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Binds a handler method of owner, as an event property expects it.
template <class Owner> TNotifyEvent MethodOf(Owner* owner, void (Owner::*method)(TObject*)) {
    return [owner, method](TObject* sender) { (owner->*method)(sender); };
}

class TComponent : public TObject {
public:
    explicit TComponent(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

private:
    std::string name_;
};
