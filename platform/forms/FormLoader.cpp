/*
 * Turns a parsed window description into live Qt objects, and turns one component back into a
 * description. Loader walks the description depth first: each object's properties are applied
 * before its children are created. Object references are queued as fixups and TabOrder values are
 * collected, because both can only be settled once every named object exists. LoadRoot then
 * resolves the fixups, sets the tab order, realigns the root, runs the binding, and finally calls
 * Loaded() on the components. Every failure goes through Fail, which throws EDescriptionError
 * naming the window and the description line. DescribeValue reverses the readings of
 * ApplyMetaProperty for DescribeComponent.
 */
#include "platform/forms/FormLoader.h"

#include "platform/core/ClassName.h"
#include "platform/core/Exceptions.h"
#include "platform/forms/Align.h"
#include "platform/forms/ClassRegistry.h"
#include "platform/forms/Colors.h"
#include "platform/forms/Component.h"
#include "platform/forms/IgnoredProperties.h"

#include <QColor>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <map>
#include <vector>

namespace huebox {

namespace {

// A reference property (Menu = MainMenu1) waiting for the whole tree to exist; target is the
// object name to look up, and line is kept for the error message.
struct Fixup {
    QObject* object;
    QMetaProperty property;
    std::string target;
    int line;
};

// A control's TabOrder value, kept as the description's 64-bit number and only compared among
// controls that share a parent widget.
struct TabStop {
    QWidget* control;
    std::int64_t order;
};

// The state of one load: the root, the window name used in messages, and the objects, fixups and
// tab stops gathered on the way. A new Loader is made for each call.
class Loader {
public:
    Loader(QObject* root, const std::string& window) : root_(root), window_(window) {}

    // The order of steps matters. Fixups need every child created and named, tab order needs every
    // TabOrder read, and all of this is finished before the binding or any Loaded() runs.
    void LoadRoot(const TDescObject& description, const std::function<void()>& bind)
    {
        Apply(root_, description);
        ResolveFixups();
        ApplyTabOrder();
        if (auto* widget = qobject_cast<QWidget*>(root_))
            RealignAll(widget);
        // The components' Loaded() may put their own handlers in front of the window's.
        if (bind)
            bind();
        // created_ is in depth-first creation order, parent before child; the root's Loaded()
        // comes last.
        for (QObject* object : created_)
            if (auto* component = dynamic_cast<TComponent*>(object))
                component->Loaded();
        if (auto* component = dynamic_cast<TComponent*>(root_))
            component->Loaded();
    }

    // Applies only the top level's properties. Children of the description are not created, and
    // queued fixups and tab stops are not resolved here.
    void LoadSingle(const TDescObject& description)
    {
        for (const auto& property : description.properties)
            ApplyProperty(root_, property);
        if (auto* component = dynamic_cast<TComponent*>(root_))
            component->Loaded();
    }

private:
    [[noreturn]] void Fail(int line, const std::string& problem) const
    {
        throw EDescriptionError(window_ + " description, line " + std::to_string(line) + ": " + problem);
    }

    // Children go into the component's ChildContainer() when it gives one, otherwise into the
    // object itself if it is a widget. A non-widget object without a container passes a null
    // container.
    void Apply(QObject* object, const TDescObject& description)
    {
        for (const auto& property : description.properties)
            ApplyProperty(object, property);
        QWidget* container = nullptr;
        if (auto* component = dynamic_cast<TComponent*>(object))
            container = component->ChildContainer();
        if (!container)
            container = qobject_cast<QWidget*>(object);
        for (const auto& child : description.children)
            CreateChild(object, container, child);
    }

    // The owner is always the root, however deep the child is nested. Widgets are not reparented
    // here. A non-widget nested below another non-root object is moved under its description
    // parent, so a menu item ends up among its menu's direct children, where TMainMenu::Items
    // looks.
    void CreateChild(QObject* parentObject, QWidget* container, const TDescObject& description)
    {
        QObject* owner = root_;
        QObject* object = TClassRegistry::Instance().Create(description.className, owner, container);
        // A class the registry does not know fails the load at the child's line.
        if (!object)
            Fail(description.line, "unknown class " + description.className);
        if (!object->isWidgetType() && object->parent() != parentObject && parentObject != root_)
            object->setParent(parentObject);
        // Named here so that ResolveFixups can find the object with findChild.
        object->setObjectName(QString::fromStdString(description.name));
        created_.push_back(object);
        Apply(object, description);
    }

    // UnqualifiedClassName of the object's meta-object class, which is the form
    // FindIgnoredProperty compares and the messages show.
    static QString ClassName(QObject* object)
    {
        const std::string_view name = UnqualifiedClassName(object->metaObject()->className());
        return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    }

    // Tries each source in a fixed order and takes the first that claims the name: event,
    // component-defined value, Font part, Qt property, common control value, ignored property. A
    // name no source claims fails. Because of this order, a Qt property called Left or Width wins
    // over ApplyControlValue.
    void ApplyProperty(QObject* object, const TDescProperty& property)
    {
        // For events only the kind of the value is checked here; the handler name itself is not
        // looked up.
        if (IsEventName(property.name)) {
            // Connected by the window's binding, which the build generates from the same description.
            if (property.value.kind != TDescValue::Kind::Identifier)
                Fail(property.line, "the event " + property.name + " needs a handler name");
            return;
        }
        auto* component = dynamic_cast<TComponent*>(object);
        // Component-defined values are tried before Qt properties, so a definition can shadow a
        // property with the same name.
        if (component && TryDefined(*component, property))
            return;
        // Font.Name, Font.Size, Font.Style and similar names go to ApplyFont, which changes the
        // widget's font or palette.
        if (property.name.rfind("Font.", 0) == 0) {
            ApplyFont(object, property);
            return;
        }
        // The lookup uses the exact, case-sensitive name, so Caption matches TMenuItem's
        // Q_PROPERTY.
        const int index = object->metaObject()->indexOfProperty(property.name.c_str());
        if (index >= 0) {
            ApplyMetaProperty(object, object->metaObject()->property(index), property);
            return;
        }
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget && ApplyControlValue(widget, property))
            return;
        const std::string className = ClassName(object).toStdString();
        // An entry with no class applies to any widget; a class entry applies only to that class.
        // The value's kind is still checked, so a damaged value fails.
        if (const TIgnoredProperty* ignored = FindIgnoredProperty(className, widget != nullptr, property.name)) {
            CheckIgnored(*ignored, property);
            return;
        }
        Fail(property.line, "unknown property " + property.name + " of " + className);
    }

    // A Flag must be the identifier True or False. The other kinds only need the matching value
    // kind, so an Integer entry accepts any number.
    void CheckIgnored(const TIgnoredProperty& ignored, const TDescProperty& property) const
    {
        const TDescValue& v = property.value;
        bool fits = false;
        switch (ignored.kind) {
        case TIgnoredProperty::Kind::Flag:
            fits = v.kind == TDescValue::Kind::Identifier && (v.text == "True" || v.text == "False");
            break;
        case TIgnoredProperty::Kind::Integer:
            fits = v.kind == TDescValue::Kind::Integer;
            break;
        case TIgnoredProperty::Kind::String:
            fits = v.kind == TDescValue::Kind::String;
            break;
        case TIgnoredProperty::Kind::Identifier:
            fits = v.kind == TDescValue::Kind::Identifier;
            break;
        }
        if (!fits)
            Fail(property.line, "bad value for " + property.name);
    }

    // Fills a new TFiler on every call and runs the reader of the definition whose name matches.
    // It returns false when no definition matches, so the other sources get their turn.
    bool TryDefined(TComponent& component, const TDescProperty& property)
    {
        TFiler filer;
        component.DefineProperties(filer);
        for (const auto& definition : filer.Definitions()) {
            if (definition.name == property.name) {
                try {
                    definition.read(property.value);
                } catch (const Exception&) {
                    // The component's own error (a stored file that cannot be written, ...) keeps its
                    // class, so start-up reports it as what it is.
                    throw;
                } catch (const std::exception& error) {
                    // Any other standard error is rethrown as a description error carrying the
                    // property's line.
                    Fail(property.line, property.name + ": " + error.what());
                }
                return true;
            }
        }
        return false;
    }

    // Accepts a number through ColorFromNumber or a known colour identifier. An unknown
    // identifier, or any other kind of value, fails.
    QColor ReadColor(const TDescProperty& property) const
    {
        if (property.value.kind == TDescValue::Kind::Integer)
            return ColorFromNumber(property.value.integer);
        if (property.value.kind == TDescValue::Kind::Identifier) {
            if (auto color = ColorFromIdentifier(property.value.text))
                return *color;
        }
        Fail(property.line, "bad colour for " + property.name);
    }

    void ApplyFont(QObject* object, const TDescProperty& property)
    {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget)
            Fail(property.line, "unknown property " + property.name + " of " + ClassName(object).toStdString());
        // Drops the five characters of "Font.", leaving for example "Color" or "Size".
        const std::string part = property.name.substr(5);
        const TDescValue& v = property.value;
        // Font.Color sets the palette's text roles rather than the font, so labels, edits and
        // buttons all draw their text in it.
        if (part == "Color") {
            const QColor color = ReadColor(property);
            QPalette palette = widget->palette();
            for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                palette.setColor(role, color);
            widget->setPalette(palette);
            return;
        }
        QFont font = widget->font();
        // Each part needs its own kind of value. A wrong kind, or a part name not listed here,
        // reaches the final Fail instead of being skipped.
        if (part == "Name" && v.kind == TDescValue::Kind::String) {
            font.setFamily(QString::fromStdString(v.text));
        } else if (part == "Height" && v.kind == TDescValue::Kind::Integer && v.integer != 0) {
            // A negative height is the character height without leading, which is Qt's pixel size.
            font.setPixelSize(static_cast<int>(v.integer < 0 ? -v.integer : v.integer));
        } else if (part == "Size" && v.kind == TDescValue::Kind::Integer && v.integer > 0) {
            // Size is in points and must be positive; a size of 0 or less fails.
            font.setPointSize(static_cast<int>(v.integer));
        } else if (part == "Style" && v.kind == TDescValue::Kind::Set) {
            // Style replaces the whole set of styles. Every style is cleared first, so [fsBold]
            // applied to a bold italic font leaves it bold only; an empty set leaves it plain.
            font.setBold(false);
            font.setItalic(false);
            font.setUnderline(false);
            font.setStrikeOut(false);
            for (const auto& style : v.items) {
                if (style == "fsBold")
                    font.setBold(true);
                else if (style == "fsItalic")
                    font.setItalic(true);
                else if (style == "fsUnderline")
                    font.setUnderline(true);
                else if (style == "fsStrikeOut")
                    font.setStrikeOut(true);
                else
                    Fail(property.line, "unknown font style " + style);
            }
        } else if (part == "Charset" && v.kind == TDescValue::Kind::Identifier) {
            return; // text is Unicode here; the character set needs no setting
        } else {
            Fail(property.line, "bad value for " + property.name);
        }
        // QWidget::font returns a copy, so the changed copy has to be set back.
        widget->setFont(font);
    }

    // Checks the value's kind against the property's type, then builds a QVariant for it. Enums
    // and references are written on their own paths; every other value is converted and written at
    // the end.
    void ApplyMetaProperty(QObject* object, const QMetaProperty& meta, const TDescProperty& property)
    {
        const TDescValue& v = property.value;
        QVariant value;
        const int type = meta.metaType().id();
        if (meta.isEnumType()) {
            const QMetaEnum enumerator = meta.enumerator();
            bool ok = false;
            int number = 0;
            // A flag set ORs together the value of each named key. A single unknown key turns ok
            // false, so [a, b] with b unknown fails even though a was found.
            if (enumerator.isFlag() && v.kind == TDescValue::Kind::Set) {
                ok = true;
                for (const auto& item : v.items) {
                    bool itemOk = false;
                    number |= enumerator.keyToValue(item.c_str(), &itemOk);
                    ok = ok && itemOk;
                }
            } else if (v.kind == TDescValue::Kind::Identifier) {
                // A single identifier is also accepted for a flag enum, naming one key.
                number = enumerator.keyToValue(v.text.c_str(), &ok);
            }
            // The enum is written as a plain int. A write that fails, for example on a read-only
            // property, fails the load.
            if (!ok || !meta.write(object, number))
                Fail(property.line, "bad value for " + property.name);
            return;
        } else if (type == QMetaType::Bool) {
            if (v.kind != TDescValue::Kind::Identifier || (v.text != "True" && v.text != "False"))
                Fail(property.line, "True or False expected for " + property.name);
            value = v.text == "True";
        } else if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt) {
            if (v.kind != TDescValue::Kind::Integer)
                Fail(property.line, "a number expected for " + property.name);
            // Int and UInt are held to the signed 32-bit range here; LongLong accepts any 64-bit
            // value.
            if (type != QMetaType::LongLong && (v.integer < INT32_MIN || v.integer > INT32_MAX))
                Fail(property.line, "number out of range for " + property.name);
            // Stored as a 64-bit value and narrowed to the property's type by the convert below.
            value = QVariant::fromValue(v.integer);
        } else if (type == QMetaType::QString) {
            if (v.kind != TDescValue::Kind::String)
                Fail(property.line, "a string expected for " + property.name);
            value = QString::fromStdString(v.text);
        } else if (type == QMetaType::QColor) {
            value = ReadColor(property);
        } else if (type == QMetaType::QStringList) {
            if (v.kind != TDescValue::Kind::Strings)
                Fail(property.line, "a list of strings expected for " + property.name);
            QStringList list;
            for (const auto& item : v.items)
                list << QString::fromStdString(item);
            value = list;
        } else if (meta.metaType().flags() & QMetaType::PointerToQObject) {
            if (v.kind != TDescValue::Kind::Identifier)
                Fail(property.line, "a name expected for " + property.name);
            fixups_.push_back({object, meta, v.text, property.line});
            return;
        } else {
            // Other types, such as QSize or double, cannot be read from a description.
            Fail(property.line, "the property " + property.name + " cannot be read from a description");
        }
        // convert() turns the prepared value into the property's exact type (a 64-bit number into
        // int, for example) before it is written.
        if (!value.convert(meta.metaType()) || !meta.write(object, value))
            Fail(property.line, "bad value for " + property.name);
    }

    // The common control values that are not Qt properties. Returns false for any other name, so
    // that ApplyProperty can go on to the ignored list.
    bool ApplyControlValue(QWidget* widget, const TDescProperty& property)
    {
        const std::string& name = property.name;
        const TDescValue& v = property.value;
        // Numbers are limited to plus or minus 100000 for geometry and tab order; a larger value
        // fails with the same message as a missing number.
        auto number = [&]() -> int {
            if (v.kind != TDescValue::Kind::Integer || v.integer < -100000 || v.integer > 100000)
                Fail(property.line, "a number expected for " + name);
            return static_cast<int>(v.integer);
        };
        auto flag = [&]() -> bool {
            if (v.kind != TDescValue::Kind::Identifier || (v.text != "True" && v.text != "False"))
                Fail(property.line, "True or False expected for " + name);
            return v.text == "True";
        };
        if (name == "Left") {
            // Left and Top each keep the other coordinate, so they may come in either order. A
            // negative Width or Height becomes 0.
            widget->move(number(), widget->y());
        } else if (name == "Top") {
            widget->move(widget->x(), number());
        } else if (name == "Width") {
            widget->resize(std::max(0, number()), widget->height());
        } else if (name == "Height") {
            widget->resize(widget->width(), std::max(0, number()));
        } else if (name == "Align") {
            static const std::map<std::string, TAlign> aligns{
                {"alNone", TAlign::alNone}, {"alTop", TAlign::alTop}, {"alBottom", TAlign::alBottom},
                {"alLeft", TAlign::alLeft}, {"alRight", TAlign::alRight}, {"alClient", TAlign::alClient}};
            const auto it = aligns.find(v.text);
            // An unknown alignment and a value that is not an identifier both fail.
            if (v.kind != TDescValue::Kind::Identifier || it == aligns.end())
                Fail(property.line, "bad value for Align");
            SetAlign(widget, it->second);
        } else if (name == "Visible") {
            // Visible = True changes nothing; only False hides the control here.
            if (!flag())
                widget->setVisible(false);
        } else if (name == "Enabled") {
            widget->setEnabled(flag());
        } else if (name == "Hint") {
            if (v.kind != TDescValue::Kind::String)
                Fail(property.line, "a string expected for Hint");
            widget->setToolTip(QString::fromStdString(v.text));
        } else if (name == "Cursor") {
            static const std::map<std::string, Qt::CursorShape> cursors{
                {"crHandPoint", Qt::PointingHandCursor}, {"crIBeam", Qt::IBeamCursor}, {"crArrow", Qt::ArrowCursor}};
            // crDefault goes back to the inherited cursor; any other name must be in the map.
            if (v.kind == TDescValue::Kind::Identifier && v.text == "crDefault") {
                widget->unsetCursor();
            } else {
                const auto it = cursors.find(v.text);
                if (v.kind != TDescValue::Kind::Identifier || it == cursors.end())
                    Fail(property.line, "bad value for Cursor");
                widget->setCursor(it->second);
            }
        } else if (name == "TabOrder") {
            // Tab order is only collected here; ApplyTabOrder chains the controls once all of them
            // exist.
            tabStops_.push_back({widget, number()});
        } else if (name == "Color") {
            QPalette palette = widget->palette();
            palette.setColor(QPalette::Window, ReadColor(property));
            widget->setPalette(palette);
            // The background must be filled automatically, otherwise the Window colour set above
            // is not painted behind the control.
            widget->setAutoFillBackground(true);
        } else {
            return false;
        }
        return true;
    }

    // The root is matched by its own name, because findChild searches only descendants. Every
    // other name is searched recursively below the root, so any created object can be found. When
    // two objects share a name, findChild picks one of them.
    void ResolveFixups()
    {
        for (const auto& fixup : fixups_) {
            QObject* target = root_->objectName().toStdString() == fixup.target
                                  ? root_
                                  : root_->findChild<QObject*>(QString::fromStdString(fixup.target));
            if (!target)
                Fail(fixup.line, "no object named " + fixup.target);
            // The write fails when the target's type does not fit the pointer property, for
            // example a label given where a menu is expected.
            if (!fixup.property.write(fixup.object, QVariant::fromValue(target)))
                Fail(fixup.line, fixup.target + " does not fit " + std::string(fixup.property.name()));
        }
    }

    // Sorts the tab stops by parent widget, compared as pointers, and then by order within each
    // parent. The stable sort keeps description order for equal values. Each neighbouring pair
    // under the same parent is then chained: orders 2, 0 and 1 under one panel give the chain 0,
    // 1, 2.
    void ApplyTabOrder()
    {
        std::stable_sort(tabStops_.begin(), tabStops_.end(), [](const TabStop& a, const TabStop& b) {
            if (a.control->parentWidget() != b.control->parentWidget())
                return a.control->parentWidget() < b.control->parentWidget();
            return a.order < b.order;
        });
        for (std::size_t i = 1; i < tabStops_.size(); ++i)
            if (tabStops_[i - 1].control->parentWidget() == tabStops_[i].control->parentWidget())
                QWidget::setTabOrder(tabStops_[i - 1].control, tabStops_[i].control);
    }

    QObject* root_;
    std::string window_;
    std::vector<QObject*> created_;
    std::vector<Fixup> fixups_;
    std::vector<TabStop> tabStops_;
};

// Writes a property's current value as a description value. A flag enum becomes the set of its
// nonzero keys, a plain enum its key name, Bool True or False, the integer types a number, a
// string list a list of strings. Any other type becomes its string form.
TDescValue DescribeValue(const QMetaProperty& meta, const QVariant& value)
{
    if (meta.isEnumType()) {
        const QMetaEnum enumerator = meta.enumerator();
        if (enumerator.isFlag()) {
            std::vector<std::string> items;
            const int bits = value.toInt();
            // A key is listed when all of its bits are set. With keys 1, 2 and 3, the value 3
            // lists all three keys, because 3 contains each of them fully.
            for (int i = 0; i < enumerator.keyCount(); ++i)
                if (enumerator.value(i) != 0 && (bits & enumerator.value(i)) == enumerator.value(i))
                    items.emplace_back(enumerator.key(i));
            return TDescValue::Set(std::move(items));
        }
        return TDescValue::Identifier(enumerator.valueToKey(value.toInt()));
    }
    switch (meta.metaType().id()) {
    case QMetaType::Bool:
        return TDescValue::Identifier(value.toBool() ? "True" : "False");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return TDescValue::Integer(value.toLongLong());
    case QMetaType::QStringList: {
        std::vector<std::string> items;
        for (const QString& item : value.toStringList())
            items.push_back(item.toStdString());
        return TDescValue::Strings(std::move(items));
    }
    default:
        return TDescValue::String(value.toString().toStdString());
    }
}

} // namespace

void LoadDescription(QObject* root, const TDescObject& description, const std::function<void()>& bind,
                     const std::string& windowName)
{
    const std::string expected = root->metaObject()->className();
    // The description must name the root's class, either fully or in its unqualified form, before
    // anything is applied.
    if (description.className != expected && description.className != UnqualifiedClassName(expected))
        throw EDescriptionError(windowName + " description, line " + std::to_string(description.line) +
                                ": it describes " + description.className + ", not " + expected);
    // The root is named first, so that a reference to the window itself resolves in ResolveFixups.
    root->setObjectName(QString::fromStdString(description.name));
    Loader(root, windowName).LoadRoot(description, bind);
}

// Sets the name first, then applies only the top level's values through LoadSingle; no binding
// runs.
void LoadComponent(QObject* component, const TDescObject& description, const std::string& name)
{
    component->setObjectName(QString::fromStdString(description.name));
    Loader(component, name).LoadSingle(description);
}

TDescObject DescribeComponent(QObject* component)
{
    TDescObject description;
    description.name = component->objectName().toStdString();
    const QMetaObject* meta = component->metaObject();
    description.className = UnqualifiedClassName(meta->className());
    auto* info = dynamic_cast<TComponent*>(component);
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isWritable() || !property.isStored())
            continue;
        // The component's IsPropertyStored can also drop properties that Qt marks as stored.
        if (info && !info->IsPropertyStored(property.name()))
            continue;
        description.properties.push_back({property.name(), DescribeValue(property, property.read(component)), 0});
    }
    // Extra values come after the properties, and only those whose definition says it has data.
    if (info) {
        TFiler filer;
        info->DefineProperties(filer);
        for (const auto& definition : filer.Definitions())
            if (definition.hasData)
                description.properties.push_back({definition.name, definition.write(), 0});
    }
    return description;
}

} // namespace huebox
