/*
 * Ties each parameter keyword to the widgets where its value is edited, and picks the one that
 * should get the focus. A caller builds the table from a window with KeywordControls(), looks a
 * keyword up with FindKeywordControl() and passes the entry to FocusableControl(). The table holds
 * plain widget pointers, so it is usable only while those widgets exist.
 */
#include "editor/keyword_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "editor/tmain.h"

namespace velmor {

std::vector<KeywordControl> KeywordControls(const Tmain& w) {
  return {
      {"BLM", {w.Edit3.widget()}},
      {"PROP", {w.Edit8.widget()}},
      {"NUMITNS", {w.Edit5.widget()}},
      {"STARTTEMP", {w.Edit4.widget(), w.CheckBox1.widget()}},
      {"COOLFAC", {w.Edit6.widget(), w.CheckBox2.widget(), w.CheckBox1.widget()}},
      {"NUMTEMP", {w.Edit2.widget()}},
      {"RANDSEED", {w.Edit9.widget(), w.CheckBox9.widget()}},
      {"BESTSCORE", {w.Edit10.widget(), w.CheckBox14.widget()}},
      {"NUMREPS", {w.Edit11.widget()}},
      {"COSTTHRESH", {w.Edit13.widget(), w.CheckBox3.widget()}},
      {"THRESHPEN1", {w.Edit14.widget(), w.CheckBox3.widget()}},
      {"THRESHPEN2", {w.Edit1.widget(), w.CheckBox3.widget()}},
      {"SAVERUN", {w.CheckBox4.widget()}},
      {"SAVEBEST", {w.CheckBox5.widget()}},
      {"SAVESUMMARY", {w.CheckBox6.widget()}},
      {"SAVESCEN", {w.CheckBox7.widget()}},
      {"SAVETARGMET", {w.CheckBox8.widget()}},
      {"SAVESUMSOLN", {w.CheckBox11.widget()}},
      {"SAVELOG", {w.CheckBox18.widget()}},
      {"SAVESNAPSTEPS", {w.CheckBox19.widget()}},
      {"SAVESNAPCHANGES", {w.CheckBox20.widget()}},
      {"SAVESNAPFREQUENCY", {w.Edit23.widget(), w.CheckBox19.widget()}},
      {"SCENNAME", {w.Edit16.widget()}},
      {"INPUTDIR", {w.Edit17.widget()}},
      {"OUTPUTDIR", {w.Edit18.widget()}},
      {"SPECNAME", {w.Edit12.widget()}},
      {"PUNAME", {w.Edit15.widget()}},
      {"PUVSPRNAME", {w.Edit20.widget()}},
      {"BOUNDNAME", {w.Edit22.widget(), w.CheckBox13.widget()}},
      {"BLOCKDEFNAME", {w.Edit21.widget(), w.CheckBox12.widget()}},
      {"RUNMODE", {w.cbxAnnealOn.widget()}},
      {"ITIMPTYPE", {w.ComboBox4.widget(), w.cbxItImpOn.widget()}},
      {"MISSLEVEL", {w.Edit19.widget()}},
      {"HEURTYPE", {w.ComboBox1.widget(), w.cbxHeuroOn.widget()}},
      {"CLUMPTYPE", {w.ComboBoxClumpType.widget()}},
      {"VERBOSITY", {w.ComboBox2.widget()}},
  };
}

// The match is exact, case included, and the first hit wins. The result points into `table`, so it
// dangles once that vector is destroyed or reallocated.
const KeywordControl* FindKeywordControl(const std::vector<KeywordControl>& table,
                                         std::string_view keyword) {
  for (const KeywordControl& entry : table) {
    if (entry.keyword == keyword) return &entry;
  }
  return nullptr;
}

// With a cost threshold of 0, Edit13 is disabled, so COSTTHRESH yields CheckBox3 instead. The
// result is nullptr when no control qualifies.
QWidget* FocusableControl(const KeywordControl& entry) {
  for (QWidget* control : entry.controls) {
    // isHidden() ignores hidden ancestors, so a control on a tab page that is not in front still
    // qualifies; isVisible() would reject it.
    if (control->isEnabled() && !control->isHidden()) return control;
  }
  return nullptr;
}

}  // namespace velmor
