/*
 * Holds the name of a window's profile file and an on/off switch, both open to descriptions as Qt
 * properties. The std::string accessors and the QString pair behind IniFileName read and write the
 * same field.
 */
#pragma once
// Remembers a window's position, size and show state in a profile file between runs.

#include "platform/Component.h"

#include <QObject>
#include <string>

namespace huebox {

class TFormPlacement : public QObject, public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString IniFileName READ iniFileName WRITE setIniFileName)
    Q_PROPERTY(bool Active READ Active WRITE SetActive)
public:
    explicit TFormPlacement(QObject* owner = nullptr) : QObject(owner) {}

    const std::string& IniFileName() const { return iniFileName_; }
    void SetIniFileName(const std::string& name) { iniFileName_ = name; }
    bool Active() const { return active_; }
    void SetActive(bool active) { active_ = active; }

    // The QString pair exists for the Q_PROPERTY, which needs Qt's string type; it converts on
    // every call.
    QString iniFileName() const { return QString::fromStdString(iniFileName_); }
    void setIniFileName(const QString& name) { iniFileName_ = name.toStdString(); }

private:
    std::string iniFileName_;
    // On unless a description or caller turns it off.
    bool active_ = true;
};

} // namespace huebox
