/*
 * Holds the fixed table of built-in shaders and finds entries in it by exact name. Each entry
 * points to a property list, which several shaders may share, so a change to one list reaches all
 * of its users. The tables are constants that live as long as the program: the pointers handed out
 * stay valid, nobody frees them, and one name gives the same address each time.
 */
#include "engine/render/shader.h"

#include "base/error.h"

namespace engine {
namespace {

using Property = Shader::Property;
using enum Shader::Blend;
using enum Shader::Program;

// The value sits in the first channel and the rest stay 0: an initial value of 1 is stored as {1,
// 0, 0, 0}.
constexpr Property Float(std::string_view name, float initial = 0) {
  return {name, Property::Kind::kFloat, {initial, 0, 0, 0}};
}
constexpr Property Tint(std::string_view name, Color initial = kWhite) {
  return {name, Property::Kind::kColor, initial};
}
constexpr Property Sampler(std::string_view name) { return {name, Property::Kind::kTexture, {}}; }

constexpr Property kInterfaceProperties[] = {Sampler("_MainTex"), Tint("_TintColor")};

constexpr Property kGrayProperties[] = {Sampler("_MainTex"), Tint("_TintColor"),
                                        Float("_GraySwitch", 1)};

constexpr Property kEffectProperties[] = {
    Sampler("_MainTex"), Tint("_TintColor"), Float("_MaskRange"), Float("_MinX"),
    Float("_MinY"),      Float("_MaxX"),     Float("_MaxY"),
};

constexpr Property kCharacterProperties[] = {
    Sampler("_MainTex"),    Tint("_MainColor"), Float("_RimGlow"),
    Float("_MainAlpha", 1), Float("_OutLine"),
};

constexpr Property kCellProperties[] = {
    Sampler("_MainTex"),
    Tint("_MainColor"),
    Float("_MainAlpha", 1),
    Float("_Swingrange"),
    Float("_Power"),
    Float("_XOffset"),
    Float("_ZOffset"),
    Tint("_Bottom_Left_Glow", kBlack),
    Tint("_Bottom_Right_Glow", kBlack),
    Tint("_Top_Left_Glow", kBlack),
    Tint("_Top_Right_Glow", kBlack),
};

constexpr Property kAttachmentProperties[] = {
    Sampler("_MainTex"), Tint("_MainColor"),  Float("_Alpha", 1),
    Tint("_base_color"), Float("_Lightness"),
};

constexpr Property kMirrorProperties[] = {Sampler("_MainTex"), Tint("_MainColor"), Sampler("_Ref")};

// Every "Particles/" and "Mobile/" shader has a twin with "UI/" in front, for use on canvases.
constexpr Shader kShaders[] = {
    {"UI/Default", kInterface, kAlpha, kInterfaceProperties},
    {"UI/Gray", kInterface, kAlpha, kGrayProperties},
    {"UI/Particles/Hidden", kNone, kAlpha, {}},
    {"UI/Particles/Blended", kInterface, kAlpha, kInterfaceProperties},
    {"UI/Particles/Additive", kInterface, kAdditive, kInterfaceProperties},
    {"UI/Mobile/Blended", kInterface, kAlpha, kInterfaceProperties},
    {"UI/Mobile/Additive", kInterface, kAdditive, kInterfaceProperties},
    {"Particles/Blended", kEffect, kAlpha, kEffectProperties},
    {"Particles/Additive", kEffect, kAdditive, kEffectProperties},
    {"Mobile/Blended", kEffect, kAlpha, kEffectProperties},
    {"Mobile/Additive", kEffect, kAdditive, kEffectProperties},
    {"Model/Character", kCharacter, kSolid, kCharacterProperties},
    // A cell shown normally stands at 0.8, a building at 0.9; only their fades go lower.
    {"Model/Cell", kCell, kSolid, kCellProperties, 0.8f},
    {"Model/Building", kCell, kSolid, kCellProperties, 0.9f},
    {"Model/Attachment", kAttachment, kSolid, kAttachmentProperties},
    {"Model/Mirror", kMirror, kSolid, kMirrorProperties},
};

}  // namespace

// The prefix is part of the name: "Particles/Blended" and "UI/Particles/Blended" are separate
// entries with different programs.
const Shader* Shader::Find(std::string_view name) {
  for (const Shader& shader : kShaders) {
    if (shader.name == name) return &shader;
  }
  return nullptr;
}

const Shader& Shader::Get(std::string_view name) {
  const Shader* const shader = Find(name);
  if (!shader) base::Throw("there is no shader \"{}\"", name);
  return *shader;
}

// Compares ids, which each property derives from its name when the table is built. Null means that
// the shader lacks the property, as "UI/Particles/Hidden" does for every id, its list being empty.
const Property* Shader::FindProperty(PropertyId id) const {
  for (const Property& property : properties) {
    if (property.id == id) return &property;
  }
  return nullptr;
}

}  // namespace engine
