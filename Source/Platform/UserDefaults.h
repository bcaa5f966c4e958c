#pragma once

#include "ZQApplication/Platform/Numeric.h"
#include "ZQApplication/Platform/Observable.h"

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class QSettings;

namespace zq {

using Setting = std::variant<bool, Int, std::string, std::vector<Int>>;

/// Boolean user settings, for code that should also run without any.
class UserDefaultsWrapper {
public:
    virtual ~UserDefaultsWrapper() = default;

    virtual bool boolForKey(const std::string& key) const = 0;
    virtual void set(bool value, const std::string& key) = 0;
    /// Values that apply where nothing is stored. They last until the process ends and are never written.
    virtual void registerDefaults(const std::map<std::string, Setting>& defaults) = 0;
};

class UserDefaultsWrapperNullObject final : public UserDefaultsWrapper {
public:
    bool boolForKey(const std::string&) const override { return false; }
    void set(bool, const std::string&) override {}
    void registerDefaults(const std::map<std::string, Setting>&) override {}
};

/// The user's stored settings over a layer of registered defaults. A value of the wrong type counts as missing.
class UserDefaults final : public UserDefaultsWrapper, public Observable {
public:
    /// Kept in the INI file at `path`.
    explicit UserDefaults(const std::string& path);
    ~UserDefaults() override;

    /// The host application's `QSettings`, unless replaced.
    static UserDefaults& standard();
    static Subscription replaceStandard(UserDefaults& defaults);

    /// A stored or registered number counts as true unless it is zero, as a Boolean setting written as one would.
    bool boolForKey(const std::string& key) const override;
    std::vector<Int> integersForKey(const std::string& key) const;
    /// Of whatever type, stored or registered.
    bool hasValueForKey(const std::string& key) const;
    void set(bool value, const std::string& key) override;
    void registerDefaults(const std::map<std::string, Setting>& defaults) override;

private:
    UserDefaults() = default;

    std::unique_ptr<QSettings> open() const;
    template <class T>
    std::optional<T> registered(const std::string& key) const;

    std::string path_;
    std::map<std::string, Setting> registered_;
};

} // namespace zq
