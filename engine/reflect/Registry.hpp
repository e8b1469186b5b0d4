#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/reflect/FieldTraits.hpp"

namespace engine {

// One scene-settable field of a component class, with type-erased access to its member.
struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Int;
    bool isList = false;
    bool required = false;
    // For bindings: whether the event passes a float (a slider's value) to the operations.
    bool bindingPassesValue = false;
    // For component references: whether a component is of the referenced class.
    std::function<bool(const Component&)> acceptsComponent;
    std::function<void(Component& target, const nlohmann::json& value, ValueResolver& resolver)>
        assign;
    std::function<void(Component& target, const Component& source)> copy;
    std::function<void(Component& target, const ObjectRemap& remap)> remap;
    std::function<nlohmann::json(const Component& source)> save;

    std::string kindName() const;
};

// A bindable operation: no arguments (buttons) or one float (slider value changes).
struct OperationInfo {
    std::string name;
    bool takesFloat = false;
    std::function<void(Component&, float)> call;
};

struct ClassInfo {
    std::string name;
    std::type_index type = std::type_index(typeid(void));
    std::function<std::shared_ptr<Component>()> create;
    // Whether a component is of this class or of a class derived from it.
    std::function<bool(const Component&)> isInstance;
    // A default instance used to answer "is this class a kind of that one" before a scene exists.
    std::shared_ptr<Component> sample;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* field(std::string_view fieldName) const;
    const OperationInfo* operation(std::string_view operationName) const;
};

template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    template <class M>
    ClassBuilder& field(std::string name, M T::*member) {
        using Traits = FieldTraits<M>;
        FieldInfo f;
        f.name = std::move(name);
        f.kind = Traits::kind;
        f.isList = Traits::isList;
        if constexpr (Traits::kind == FieldKind::Component) {
            f.acceptsComponent = [](const Component& c) { return Traits::accepts(c); };
        }
        f.assign = [member](Component& target, const nlohmann::json& value, ValueResolver& r) {
            static_cast<T&>(target).*member = Traits::fromJson(value, r);
        };
        f.copy = [member](Component& target, const Component& source) {
            static_cast<T&>(target).*member = static_cast<const T&>(source).*member;
        };
        f.remap = [member](Component& target, const ObjectRemap& remap) {
            Traits::remap(static_cast<T&>(target).*member, remap);
        };
        f.save = [member](const Component& source) {
            return Traits::toJson(static_cast<const T&>(source).*member);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // Marks the field declared last as one the scene data must set.
    ClassBuilder& required() {
        info_.fields.back().required = true;
        return *this;
    }

    // Marks the binding field declared last as passing a float to the operations it calls, so
    // they may take one; other bindings may only call operations without arguments.
    ClassBuilder& passesValue() {
        info_.fields.back().bindingPassesValue = true;
        return *this;
    }

    ClassBuilder& operation(std::string name, void (T::*method)()) {
        info_.operations.push_back({std::move(name), false, [method](Component& c, float) {
                                        (static_cast<T&>(c).*method)();
                                    }});
        return *this;
    }
    ClassBuilder& operation(std::string name, void (T::*method)(float)) {
        info_.operations.push_back({std::move(name), true, [method](Component& c, float v) {
                                        (static_cast<T&>(c).*method)(v);
                                    }});
        return *this;
    }

private:
    ClassInfo& info_;
};

// The component classes known to scene data, by name. Each class declares its fields and
// operations once, in `static void reflect(ClassBuilder<T>&)`.
class Registry {
public:
    template <class T>
    ClassInfo& add(std::string name) {
        auto info = std::make_unique<ClassInfo>();
        info->name = std::move(name);
        info->type = std::type_index(typeid(T));
        info->create = [] { return std::make_shared<T>(); };
        info->isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        info->sample = std::make_shared<T>();
        ClassBuilder<T> builder(*info);
        if constexpr (requires { T::reflect(builder); }) T::reflect(builder);
        return insert(std::move(info));
    }

    const ClassInfo* find(std::string_view name) const;
    const ClassInfo* find(std::type_index type) const;
    std::vector<std::string> names() const;

    // A fresh instance of the class with the same class information attached.
    std::shared_ptr<Component> create(const ClassInfo& info) const;

private:
    ClassInfo& insert(std::unique_ptr<ClassInfo> info);

    std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> byName_;
    std::map<std::type_index, const ClassInfo*> byType_;
};

}  // namespace engine
