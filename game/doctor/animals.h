// The ten doctor scenes, in the order of their activities. Each has its table in the file of its animal.
#pragma once

#include "game/doctor/doctor_scene.h"

namespace pasture {

// Declares a screen class for each doctor scene, all built on DoctorScene and differing in what
// they override. Every class supplies its patient through describePatient; some also add scenery
// or replace another step of the scene. The overrides are private, so calls come through the base
// class, and each class names itself as the first argument of Screen.
class Sheep_Injerd_View : public Screen<Sheep_Injerd_View, doctor::DoctorScene> {
    [[nodiscard]] doctor::Patient describePatient() const override;
    void addScenery() override;
};

class Pig_Injerd_view : public Screen<Pig_Injerd_view, doctor::DoctorScene> {
    [[nodiscard]] doctor::Patient describePatient() const override;
    void addScenery() override;
};

class Rooster_injerd_view : public Screen<Rooster_injerd_view, doctor::DoctorScene> {
    [[nodiscard]] doctor::Patient describePatient() const override;
    void addScenery() override;
};

class Donky_Injerd_View : public Screen<Donky_Injerd_View, doctor::DoctorScene> {
    [[nodiscard]] doctor::Patient describePatient() const override;
    void addScenery() override;
};

class Hen_Injerd_View : public Screen<Hen_Injerd_View, doctor::DoctorScene> {
    [[nodiscard]] doctor::Patient describePatient() const override;
    // This replaces init as a whole, so the inherited setup runs only if the override calls it.
    void init() override;
};

// Supplies just its patient, as the cat and rabbit scenes do; everything else is inherited.
class Cow_Care_view : public Screen<Cow_Care_view, doctor::DoctorScene> {
    [[nodiscard]] doctor::Patient describePatient() const override;
};

class Pig_Care_View : public Screen<Pig_Care_View, doctor::DoctorScene> {
    [[nodiscard]] doctor::Patient describePatient() const override;
    void addScenery() override;
};

class Cat_Care_View : public Screen<Cat_Care_View, doctor::DoctorScene> {
    [[nodiscard]] doctor::Patient describePatient() const override;
};

class rabbit_Injerd_View : public Screen<rabbit_Injerd_View, doctor::DoctorScene> {
    [[nodiscard]] doctor::Patient describePatient() const override;
};

class ostrich_Injerd_View : public Screen<ostrich_Injerd_View, doctor::DoctorScene> {
    [[nodiscard]] doctor::Patient describePatient() const override;
    void addScenery() override;
    // No other scene here overrides this; the other nine keep the inherited behaviour.
    void pointTheWayOn() override;
};

} // namespace pasture
