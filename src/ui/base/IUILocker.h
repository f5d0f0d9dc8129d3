#pragma once

/// An element whose input can be locked. A lock is a flag, not a count: one `Unlock` undoes any number of `Lock`s.
class IUILocker {
public:
    virtual bool IsLocked() const = 0;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;

protected:
    ~IUILocker() = default;
};
