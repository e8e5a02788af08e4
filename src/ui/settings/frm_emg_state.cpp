/*
 * Declares the embedded-information dialog's controls without widgets and fills them. The
 * constructor adds the labels, two disabled lists, twelve disabled text boxes with length limits,
 * a frame and two buttons. Load first sets the band items, then the captions in English or
 * Chinese, then copies gEmbeddedInfo into the controls. No data is ever written back.
 */
#include "ui/settings/frm_emg_state.h"

#include <array>

#include "core/app.h"
#include "core/fixed_text.h"
#include "core/lang_texts.h"
#include "core/record_text.h"

namespace kt::ui {
namespace {

struct LabelText {
    const char* english;
    const char* chinese;
};

// Entry k is the caption of Label1_k, with its English text first and its Chinese text second.
constexpr std::array<LabelText, FrmEMGState::kLabelCount> kLabels = {{
    {"Manufacture Code", "生产批号"},
    {"Radio Type", "机型"},
    {"Frequency", "频段"},
    {"Serial Number", "序列号"},
    {"Producted Date", "出厂日期"},
    {"Maintained Date", "维修日期"},
    {"Maintained", "维修原因"},
    {"Description", ""},
    {"Version", "固件版本"},
    {"User Code", "客户代码"},
    {"Dealer Code", "经销商代码"},
    {"Stock Date", "入库时间"},
    {"Sell Date", "销售时间"},
    {"Seller", "经手人"},
}};

std::string Box(int k) { return form::FormState::Indexed("Text1", k); }

}  // namespace

FrmEMGState::FrmEMGState(const App& app) : app_(app) {
    AddLabel("Label2");
    for (int k = 0; k < kLabelCount; ++k) AddLabel(Indexed("Label1", k));
    for (int k = 0; k < 2; ++k) AddList(Indexed("Combo1", k)).SetEnabled(false);
    for (int k = 0; k < kBoxCount; ++k) {
        form::TextControl& box = AddText(Box(k));
        box.SetEnabled(false);
        // Text1_0 (area code) takes 4 characters, Text1_4 (repair reason) takes 112, and every
        // other box takes 16.
        box.SetMaxLength(k == 0 ? 4 : (k == 4 ? 112 : 16));
    }
    AddFrame("Frame1");
    AddButton("CommandClose");
    AddButton("CommandHelp").SetVisible(false);
}

void FrmEMGState::Load() {
    // The band items must exist before ShowByData looks up the stored band in this list.
    List("Combo1_1").SetItems({"Band 1", "Band 2"});
    ChangShowByLanguage();
    ShowByData();
}

void FrmEMGState::ChangShowByLanguage() {
    // gLangIndex 1 selects English; any other value selects Chinese.
    const bool english = app_.texts.gLangIndex == 1;
    auto pick = [english](const char* en, const char* zh) { return std::string(english ? en : zh); };
    SetCaption(pick("Embedded Message", "嵌入信息"));
    Get("Label2").SetCaption(pick("Area Code", "销售区号"));
    for (int k = 0; k < kLabelCount; ++k) {
        const LabelText& c = kLabels[static_cast<std::size_t>(k)];
        Get(Indexed("Label1", k)).SetCaption(pick(c.english, c.chinese));
    }
    Get("Frame1").SetCaption(pick("Dealer Information", "经销商信息"));
    Get("CommandClose").SetCaption(LangPick(app_.texts, app_.texts.gCloseText));
    Get("CommandHelp").SetCaption(LangPick(app_.texts, app_.texts.gHelpText));
}

void FrmEMGState::ShowByData() {
    const EmbeddedInfo& info = app_.model.gEmbeddedInfo;
    form::ListControl& model = List("Combo1_0");
    model.Clear();
    // The model list holds a single item, the model text from settings, and it is selected.
    model.AddItem(app_.settings.gModelText);
    model.SetListIndex(0);
    form::ListControl& band = List("Combo1_1");
    // The band's stored value is turned into the list text through ComboListSafe.
    band.SetText(ComboListSafe(band, info.Band));

    // Fixed-length fields are trimmed before display. Version is shown without trimming.
    auto shown = [](std::string_view field) { return RecordTextForDisplay(TrimFixStr(field)); };
    // The order of this array is the order of Text1_0 to Text1_11. For example, index 6 (Batch) is
    // the Manufacture Code box, and index 5 is the version box.
    const std::array<std::string, kBoxCount> texts = {
        shown(info.AreaCode),          shown(info.SerialNo.Raw()),   shown(info.MadeDate.Raw()),
        shown(info.RepairDate.Raw()),  shown(info.RepairReason.Raw()), RecordTextForDisplay(info.Version),
        shown(info.Batch.Raw()),       shown(info.CustomerCode.Raw()), shown(info.DealerCode.Raw()),
        shown(info.StockDate.Raw()),   shown(info.SellDate.Raw()),   shown(info.Seller.Raw()),
    };
    for (int k = 0; k < kBoxCount; ++k) Text(Box(k)).SetText(texts[static_cast<std::size_t>(k)]);
}

}  // namespace kt::ui
