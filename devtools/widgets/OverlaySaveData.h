/*
 * Keeps each floating readout's settings as a plain record inside a holder that saves on change. A
 * widget reads through the getters and writes through the setters. Each setter goes through `Set`,
 * so the field in memory changes first and the whole record is stored after it. The records list
 * their members in `Fields` for a visitor, and the two concrete holders differ in record type and
 * key.
 */
#pragma once
// The saved state of the panel's floating readouts: whether it is the first
// save, shown, draggable, its size factor and position (and, for the system
// readout, its update interval). Every setter stores the whole record again.

#include <string>

#include "devtools/panel/OverlayWidget.h"
#include "library/save/DataSaveHolder.h"

namespace Orvello::DevPanel {

class OverlaySaveRecord : public Module::General::DataSaveHolderData {
public:
    static constexpr float DEFAULT_SIZE_FACTOR = 1.0f;

    // These initial values are what a record holds until something else is written: first save,
    // shown, not draggable, factor 1.
    bool IsFirstSave = true;
    bool IsActive = true;
    bool IsDrag = false;
    float SizeFactor = DEFAULT_SIZE_FACTOR;
    OverlayWidget::SerializableVector3 Position;

    template <class V>
    void Fields(V& v) {
        DataSaveHolderData::Fields(v);
        v("IsFirstSave", IsFirstSave);
        v("IsActive", IsActive);
        v("IsDrag", IsDrag);
        v("SizeFactor", SizeFactor);
        v("Position", Position);
    }
};

/// FramesChartFloatingWidget.FramesChartSaveData.Data
class FramesChartSaveRecord : public OverlaySaveRecord {};

/// SystemMetricWidget.SystemMetricSaveData.Data: also the update interval.
class SystemMetricSaveRecord : public OverlaySaveRecord {
public:
    static constexpr float DEFAULT_UPDATE_RATE = 0.1f;  // s

    float UpdateRate = DEFAULT_UPDATE_RATE;

    template <class V>
    void Fields(V& v) {
        // Calls the root's `Fields` and lists the shared members again instead of calling
        // `OverlaySaveRecord::Fields`, which puts `UpdateRate` before `Position`. A member added
        // to the base record must therefore be added here too, or this record will not visit it.
        DataSaveHolderData::Fields(v);
        v("IsFirstSave", IsFirstSave);
        v("IsActive", IsActive);
        v("IsDrag", IsDrag);
        v("SizeFactor", SizeFactor);
        v("UpdateRate", UpdateRate);
        v("Position", Position);
    }
};

/// The holder: properties over the record, each setter saving it.
template <class Record>
class OverlaySaveData : public Module::General::DataSaveHolder<Record> {
public:
    using Data = Record;
    explicit OverlaySaveData(std::string key) : Module::General::DataSaveHolder<Record>(std::move(key)) {}

    bool IsFirstSave() const { return this->data.IsFirstSave; }
    void SetIsFirstSave(bool value) { Set(this->data.IsFirstSave, value); }
    bool IsActive() const { return this->data.IsActive; }
    void SetIsActive(bool value) { Set(this->data.IsActive, value); }
    bool IsDrag() const { return this->data.IsDrag; }
    void SetIsDrag(bool value) { Set(this->data.IsDrag, value); }
    float SizeFactor() const { return this->data.SizeFactor; }
    void SetSizeFactor(float value) { Set(this->data.SizeFactor, value); }
    OverlayWidget::SerializableVector3 Position() const { return this->data.Position; }
    void SetPosition(OverlayWidget::SerializableVector3 value) { Set(this->data.Position, value); }

protected:
    // `T` is deduced from both arguments, so the field and the value must have the same type.
    // Nothing compares old and new: setting an equal value saves again, and changing three
    // properties saves three times.
    template <class T>
    void Set(T& field, const T& value) {
        field = value;
        this->SaveData();
    }
};

class FramesChartSaveData : public OverlaySaveData<FramesChartSaveRecord> {
public:
    FramesChartSaveData() : OverlaySaveData("FramesChartWidget") {}
};

class SystemMetricSaveData : public OverlaySaveData<SystemMetricSaveRecord> {
public:
    SystemMetricSaveData() : OverlaySaveData("SystemMetricWidget") {}
    float UpdateRate() const { return data.UpdateRate; }
    void SetUpdateRate(float value) { Set(data.UpdateRate, value); }
};

}  // namespace Orvello::DevPanel
