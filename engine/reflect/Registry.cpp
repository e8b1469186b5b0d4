/*
 * Keeps the component classes that scene data can name, and answers lookups by name or by C++
 * type. Registry::add fills in a ClassInfo and passes it to insert, which checks it and takes
 * ownership. One map owns the entries and the other points into it, so both must be filled
 * together.
 */
#include "engine/reflect/Registry.hpp"

#include <algorithm>
#include <stdexcept>

namespace engine {

std::string FieldInfo::kindName() const {
    std::string name(fieldKindName(kind));
    return isList ? "list of " + name : name;
}

const FieldInfo* ClassInfo::field(std::string_view fieldName) const {
    auto it = std::find_if(fields.begin(), fields.end(),
                           [&](const FieldInfo& f) { return f.name == fieldName; });
    return it == fields.end() ? nullptr : &*it;
}

// Returns a pointer into the vector, which adding another operation may invalidate.
const OperationInfo* ClassInfo::operation(std::string_view operationName) const {
    auto it = std::find_if(operations.begin(), operations.end(),
                           [&](const OperationInfo& o) { return o.name == operationName; });
    return it == operations.end() ? nullptr : &*it;
}

// All checks come before the first change to a map, so a throw leaves the registry as it was.
ClassInfo& Registry::insert(std::unique_ptr<ClassInfo> info) {
    if (byName_.count(info->name) != 0) {
        throw std::logic_error("component class registered twice: " + info->name);
    }
    if (auto it = byType_.find(info->type); it != byType_.end()) {
        throw std::logic_error("component class " + it->second->name +
                               " registered twice, again as " + info->name);
    }
    for (std::size_t i = 0; i < info->fields.size(); ++i) {
        // Compares each pair once: with three fields, 1-0, 2-0 and 2-1.
        for (std::size_t k = 0; k < i; ++k) {
            if (info->fields[i].name == info->fields[k].name) {
                throw std::logic_error("field declared twice: " + info->name + "." +
                                       info->fields[i].name);
            }
        }
    }
    // Taken before the move empties `info`. The ClassInfo itself stays at its address.
    ClassInfo& ref = *info;
    byType_[info->type] = info.get();
    byName_.emplace(info->name, std::move(info));
    return ref;
}

const ClassInfo* Registry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

// Matches the exact type only, not a base class.
const ClassInfo* Registry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

// The names come out sorted, in the map's order.
std::vector<std::string> Registry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, info] : byName_) out.push_back(name);
    return out;
}

std::shared_ptr<Component> Registry::create(const ClassInfo& info) const {
    auto component = info.create();
    return component;
}

}  // namespace engine
