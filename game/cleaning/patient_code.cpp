/*
 * Swaps the hurt figure for the healed one by switching two scene objects; a reference that is
 * unset is skipped.
 */
#include "game/cleaning/patient_code.h"

namespace washday {

void PatientCode::Describe(engine::Fields<PatientCode>& fields) {
  fields.Field("_injured", &PatientCode::_injured)
      .Field("_revoveried", &PatientCode::_revoveried)
      .Method("OnRecovery", &PatientCode::OnRecovery);
}

void PatientCode::OnRecovery() {
  if (_injured) _injured->SetActive(false);
  if (_revoveried) _revoveried->SetActive(true);
}

}  // namespace washday
