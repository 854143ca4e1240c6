-- Values that files of older builds hold and this build reads otherwise.

-- A footer tax kind of -1 (no kind chosen) is the local tax, kind 1.
UPDATE SP SET STaxType = '1' WHERE trim(STaxType) = '-1';

-- A higher-education cess rate below zero was never a rate.
UPDATE SPDet SET HECessRate = 0 WHERE HECessRate IS NULL OR HECessRate < 0;

-- Figures that older builds left empty are 0; the document's calculations add them up.
UPDATE SP SET SManId = coalesce(SManId, 0), DiscVal = coalesce(DiscVal, 0),
    SPDisc2Rate = coalesce(SPDisc2Rate, 0), SPDisc2Val = coalesce(SPDisc2Val, 0),
    Add1Rate = coalesce(Add1Rate, 0), Add1Val = coalesce(Add1Val, 0),
    Add2Rate = coalesce(Add2Rate, 0), Add2Val = coalesce(Add2Val, 0)
WHERE SManId IS NULL OR DiscVal IS NULL OR SPDisc2Rate IS NULL OR SPDisc2Val IS NULL
    OR Add1Rate IS NULL OR Add1Val IS NULL OR Add2Rate IS NULL OR Add2Val IS NULL;
UPDATE SPDet SET ExumRate = coalesce(ExumRate, 0), SalRate = coalesce(SalRate, 0),
    LnkTrnId = coalesce(LnkTrnId, 0), SubRate = coalesce(SubRate, 0),
    EduRate = coalesce(EduRate, 0), EduVal = coalesce(EduVal, 0), ExVal = coalesce(ExVal, 0),
    PackId = coalesce(PackId, 0), ArtNo = coalesce(ArtNo, 0), InsRate = coalesce(InsRate, 0),
    InsVal = coalesce(InsVal, 0), Disc3Rate = coalesce(Disc3Rate, 0), Disc3Val = coalesce(Disc3Val, 0),
    LandRate = coalesce(LandRate, 0), Col1Rate = coalesce(Col1Rate, 0), Col1Val = coalesce(Col1Val, 0),
    RateFac = coalesce(RateFac, 0), DiscRate3 = coalesce(DiscRate3, 0), DiscVal3 = coalesce(DiscVal3, 0),
    HECessVal = coalesce(HECessVal, 0)
WHERE ExumRate IS NULL OR SalRate IS NULL OR LnkTrnId IS NULL OR
    SubRate IS NULL OR EduRate IS NULL OR EduVal IS NULL OR ExVal IS NULL OR PackId IS NULL OR
    ArtNo IS NULL OR InsRate IS NULL OR InsVal IS NULL OR Disc3Rate IS NULL OR Disc3Val IS NULL OR
    LandRate IS NULL OR Col1Rate IS NULL OR Col1Val IS NULL OR RateFac IS NULL OR
    DiscRate3 IS NULL OR DiscVal3 IS NULL OR HECessVal IS NULL;
UPDATE SF2 SET PrdGrpMnId = coalesce(PrdGrpMnId, 0), PrdGrpId = coalesce(PrdGrpId, 0)
WHERE PrdGrpMnId IS NULL OR PrdGrpId IS NULL;
UPDATE OpStk SET TaxType = coalesce(TaxType, 0), TaxRate = coalesce(TaxRate, 0), TaxVal = coalesce(TaxVal, 0),
    MRP = coalesce(MRP, 0), SalRate = coalesce(SalRate, 0), PrdGrpMnId = coalesce(PrdGrpMnId, 0),
    PrdGrpId = coalesce(PrdGrpId, 0)
WHERE TaxType IS NULL OR TaxRate IS NULL OR TaxVal IS NULL OR MRP IS NULL OR SalRate IS NULL OR
    PrdGrpMnId IS NULL OR PrdGrpId IS NULL;
UPDATE Patti1 SET VehicleNo = coalesce(VehicleNo, ''), DispThrough = coalesce(DispThrough, '')
WHERE VehicleNo IS NULL OR DispThrough IS NULL;
UPDATE Patti2 SET RateFac = coalesce(RateFac, 0), Qty4 = coalesce(Qty4, 0) WHERE RateFac IS NULL OR Qty4 IS NULL;

-- The tax summary's column choice: the VAT 5 % columns, which older files lack, are shown.
UPDATE TaxDetails SET Vat5Bas = coalesce(Vat5Bas, 1), Vat5Val = coalesce(Vat5Val, 1)
WHERE Vat5Bas IS NULL OR Vat5Val IS NULL;
