#pragma once

#include "ExampleHost/Document/SongDocument.h"
#include "ZQApplication/Platform/Text.h"

namespace zq::example {

/// The range that the host allows a number.
template <class T>
struct Limits {
    T lowest;
    T highest;
};

/// The objects that one adapter stands for, looked up afresh at every call. It reads from the first, compares all to
/// answer "mixed", and writes to each. A `property` is a pointer to a member, or any function of the object.
template <class Object>
class SelectedObjects {
public:
    using List = std::vector<const Object*>;
    /// Answers objects inside the song that it is given.
    using Finder = std::function<List(const Song&, const SongDocument&)>;

    SelectedObjects(std::shared_ptr<SongDocument> document, Finder finder)
        : document_(std::move(document)), finder_(std::move(finder)) {}

    SongDocument& document() const { return *document_; }

    /// Valid until the next change.
    List all() const { return finder_(document_->song(), *document_); }

    /// A blank object while nothing is selected.
    const Object& first() const {
        static const Object blank{};
        const List objects = all();
        return objects.empty() ? blank : *objects.front();
    }

    template <class Property>
    bool isMixed(Property property) const {
        const Object& reference = first();
        return any(
            [&](const Object& other) { return std::invoke(property, other) != std::invoke(property, reference); });
    }

    template <class Property>
    bool any(Property property) const {
        const List objects = all();
        return std::any_of(objects.begin(), objects.end(),
                           [&](auto* object) { return std::invoke(property, *object); });
    }

    /// False while nothing is selected.
    template <class Property>
    bool every(Property property) const {
        return !all().empty() && !any(std::not_fn(property));
    }

    /// Changes each object, in one undo step called `name`.
    void edit(const std::string& name, const std::function<void(Object&)>& change) const {
        // Whoever hears of the change may destroy this adapter.
        const auto document = document_;
        document->edit(name, [&](Song& song) {
            for (const Object* object : finder_(song, *document))
                change(const_cast<Object&>(*object)); // It lies in `song`, which is ours to change.
        });
    }

    template <class T, class Owner>
    void set(const std::string& name, T Owner::*member, std::type_identity_t<T> value) const {
        edit(name, [&](Object& object) { object.*member = value; });
    }

    /// A name that is empty or only blanks renames nothing; the views that showed it hear of the change all the same,
    /// and show each object's own name again.
    template <class Owner>
    void rename(const std::string& name, std::string Owner::*member, const std::string& value) const {
        const bool isBlank = trimmed(value).empty();
        edit(name, [&](Object& object) {
            if (!isBlank)
                object.*member = value;
        });
    }

    template <class T, class Owner, Arithmetic Value>
    void set(const std::string& name, T Owner::*member, Value value, Limits<T> limits) const {
        if (!std::isnan(static_cast<double>(value)))
            set(name, member, clamped(saturate<T>(value), limits.lowest, limits.highest));
    }

    /// Moves each object from its own value.
    template <class T, class Owner, Arithmetic Step>
    void change(const std::string& name, T Owner::*member, Step step, Limits<T> limits) const {
        edit(name, [&](Object& object) {
            const double moved = static_cast<double>(object.*member) + static_cast<double>(step);
            object.*member = clamped(saturate<T>(moved), limits.lowest, limits.highest);
        });
    }

private:
    std::shared_ptr<SongDocument> document_;
    Finder finder_;
};

/// For a finder: those of `objects` that `ids` names, in the order of `ids`.
template <class Object>
std::vector<const Object*> objectsWithIDs(const std::vector<Object>& objects, const std::vector<ObjectID>& ids) {
    std::vector<const Object*> found;
    for (const ObjectID id : ids) {
        if (const Object* object = findByID(objects, id))
            found.push_back(object);
    }
    return found;
}

} // namespace zq::example
