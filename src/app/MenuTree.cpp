/*
 * Keeps the menu bar and the toolbar as two constant tables of string literals and answers
 * questions about them without touching a widget. A row carries its extra instructions as a small
 * text, which readArguments turns into typed values when a caller asks for them. The lookups by
 * name and by parent each build a hash from the menu table on their first call and keep it, so
 * they rely on the table being complete by then and unchanged afterwards. The rights test uses
 * neither table and judges a name by its last character alone.
 */
#include "MenuTree.h"

#include <QHash>

namespace MenuTree {
namespace {

// Row order is meaningful, and a menu's row stands above the rows that name it as parent, so a
// reader going from top to bottom has met the parent first. The parent text must match the other
// row's name exactly, including case. Names must stay unique across the whole table, separators
// included, because find() keeps one row per name. A caption writes "&&" where one visible
// ampersand is meant, as in "Trading && P && L A&ccount", whose access key is the c. The table is
// filled during static initialisation, so other static initialisers must not count on it.
const QList<Entry> kEntries{
    {"mnuMain0", "&Main  ", "", "", "", -1, "", ""},
    {"mnuLogIn", "Log &In", "mnuMain0", "Ctrl+I", "@LogIn", -1, "", ""},
    {"mnuLogOut", "Log &Out", "mnuMain0", "Ctrl+O", "@LogOut", -1, "", ""},
    {"mnuChPWD1", "&Change Password", "mnuMain0", "", "frmChangePwd", -1, "", ""},
    {"mnuUsrMst1", "User &Master", "mnuMain0", "", "frmUserMaster", -1, "", ""},
    {"mnuRights1", "&User Rights", "mnuMain0", "", "UserMngCor1", -1, "", ""},
    {"l20ll", "-", "mnuMain0", "", "", -1, "", ""},
    {"mnuSelComp", "&Select Company", "mnuMain0", "", "@SelComp", -1, "", ""},
    {"mnuEditComp1", "&Edit Company Info", "mnuMain0", "", "frmCompEditCor1", -1, "", ""},
    {"mnuAddComp1", "Add &New Company", "mnuMain0", "", "frmCompInfo", -1, "", ""},
    {"mnuGenYr1", "&Generate Financial Year", "mnuMain0", "", "frmGenYear", -1, "", ""},
    {"mnuUpNxtBal1", "&Update Next Balances", "mnuMain0", "", "frmUpBalStk", -1, "", ""},
    {"mnuRemComp1", "Remove &Fin Year / Company", "mnuMain0", "", "frmDelCmpYr", -1, "", ""},
    {"l1l", "-", "mnuMain0", "", "", -1, "", ""},
    {"mnuPrdmst1", "&Product Master", "mnuMain0", "Ctrl+P", "FrmProductMaster", -1, "", ""},
    {"mnuPrdPartMst1", "Pro&ducts Parts Master", "mnuMain0", "", "frmPrdMst", -1, "", ""},
    {"mnuPrdExtFld1", "Product &Extra Field Master", "mnuMain0", "", "frmFldMaster", -1, "", ""},
    {"mnuPrdCap1", "Product &Captions", "mnuMain0", "", "frmPrdCap", -1, "", ""},
    {"l28l", "-", "mnuMain0", "", "", -1, "", ""},
    {"mnuActGrpMst1", "Account G&roup Master", "mnuMain0", "", "frmActGrpMst", -1, "", ""},
    {"mnuActMst1", "&Account Master", "mnuMain0", "Ctrl+A", "frmActMst", -1, "", ""},
    {"mnuTrmMst1", "&Terms Master", "mnuMain0", "", "frmTermMaster", -1, "", ""},
    {"mnuUnitMst1", "&Unit Master", "mnuMain0", "", "frmUnitMaster", -1, "", ""},
    {"mnuDocExtMst1", "Document &Extra Field Master", "mnuMain0", "", "frmF1FldMst", -1, "", "intDecide=2"},
    {"l17l", "-", "mnuMain0", "", "", -1, "", ""},
    {"mnuExit", "E&xit", "mnuMain0", "Ctrl+Q", "@Exit", -1, "", ""},
    {"mnuHot0", "&Hotel   ", "", "", "", -1, "", ""},
    {"mnuRest1", "&Restuarant", "mnuHot0", "Ctrl+R", "frmTable_Status", -1, "", ""},
    {"mnuParcBill1", "&Parcel Bill", "mnuHot0", "", "frmBillPrcl", -1, "", ""},
    {"mnuPartyBill1", "P&arty Bill", "mnuHot0", "", "frmBillParty", -1, "", ""},
    {"mnuHotSalRpt1", "&Sales Reports", "mnuHot0", "", "", -1, "", ""},
    {"mnuHotColrpt2", "&Columner Report", "mnuHotSalRpt1", "", "rptSalesColumn", -1, "", ""},
    {"mnuHotSalStdRpt2", "&Standard Report", "mnuHotSalRpt1", "", "rptSalRptHot", -1, "DateWise Sales Report",
     "rptno=1"},
    {"mnuHotSalPrdRpt2", "&Product Wise", "mnuHotSalRpt1", "", "rptSalRptHot", -1, "ProductWise Sales Report",
     "rptno=2"},
    {"mnuHotTblRpt2", "&Table Wise", "mnuHotSalRpt1", "", "rptSalesTbl", -1, "", ""},
    {"mnuHotPrtRpt2", "P&arty Wise", "mnuHotSalRpt1", "", "rptSalRptHot", -1, "PartyWise Sales Report",
     "rptno=3"},
    {"mnuKOTRpts1", "&KOT Reports", "mnuHot0", "", "", -1, "", ""},
    {"mnuHotTbl2", "&Table Wise", "mnuKOTRpts1", "", "rptKotDatewise", -1, "Table No. wise Report",
     "rptno=3"},
    {"mnuHotStdRpt2", "&Standard Report", "mnuKOTRpts1", "", "rptKotDatewise", -1, "KOT Standard", "rptno=1"},
    {"mnuHotPrdRpt2", "&Product Wise", "mnuKOTRpts1", "", "rptKotDatewise", -1, "Product wise Report",
     "rptno=2"},
    {"mnuMst1", "&Masters Entries", "mnuHot0", "", "", -1, "", ""},
    {"mnuCapMst2", "&Captain Master", "mnuMst1", "", "frmCapMaster", -1, "", ""},
    {"mnuCardMst2", "C&ard Master", "mnuMst1", "", "frmCrdMaster", -1, "", ""},
    {"mnuSecMst2", "&Section Master", "mnuMst1", "", "frmSecMaster", -1, "", ""},
    {"mnuTblMst2", "&Table Master", "mnuMst1", "", "frmTblMaster", -1, "", ""},
    {"OthEnt0", "&Entries", "", "", "", -1, "", ""},
    {"mnuSO1", "Sales &Order", "OthEnt0", "", "FrmSalBilNew", 2, "Sales Order",
     "BlnSalOrOrd=0;newWindow=1;guard=intSOFormOpen"},
    {"mnuDC1", "&Delivery Challan", "OthEnt0", "", "ShowForm", -1, "", ""},
    {"mnuLR1", "&Lorry Receipt", "OthEnt0", "", "ShowForm", -1, "", ""},
    {"mnuCashMemo1", "Cash &Memo", "OthEnt0", "", "FrmCMPrdTax", -1, "", ""},
    {"mnuSales1", "&Sales Invoice", "OthEnt0", "", "ShowForm", -1, "", ""},
    {"mnuSalEXMf1", "Sales Invoice Excise &Mfg", "OthEnt0", "", "ShowForm", -1, "", ""},
    {"mnuSalEx1", "Sales Invoice E&xcise Trading", "OthEnt0", "", "FrmSales", -1, "", ""},
    {"mnuSalLab1", "Sales Invoice &Labour Charges", "OthEnt0", "", "ShowForm", -1, "", ""},
    {"mnuSalRet1", "Sales &Return", "OthEnt0", "", "ShowForm", -1, "", ""},
    {"l64l", "-", "OthEnt0", "", "", -1, "", ""},
    {"mnuPO1", "P&urchase Order", "OthEnt0", "", "FrmPurNew", 1, "Purchase Order",
     "BlnPurOrOrd=0;newWindow=1;guard=intPOFormOpen"},
    {"mnuMRN1", "&Goods Received Note", "OthEnt0", "", "frmGRN", -1, "", ""},
    {"mnuPurch1", "&Purchase", "OthEnt0", "", "ShowForm", -1, "", ""},
    {"mnuPurExMfg1", "P&urchase Excise Mfg", "OthEnt0", "", "ShowForm", -1, "", ""},
    {"mnuPurEx1", "P&uchase Excise Trading", "OthEnt0", "", "FrmPurchase", -1, "Purchase voucher excise",
     "LocalDocId=1;newWindow=1"},
    {"mnuPurLabchr1", "Purchase &Labour Charges", "OthEnt0", "", "ShowForm", -1, "", ""},
    {"mnuPurRet1", "Purchase Re&turn", "OthEnt0", "", "ShowForm", -1, "", ""},
    {"mnuPatti1", "Patti Entry", "OthEnt0", "", "frmPatti", -1, "", ""},
    {"l22l", "-", "OthEnt0", "", "", -1, "", ""},
    {"mnuBilWiseSetl1", "Bill &Wise Settlement", "OthEnt0", "", "FrmBilAdjAct", -1, "", ""},
    {"mnuQtn1", "&Quotation Entry", "OthEnt0", "", "frmQuatation", -1, "", ""},
    {"mnuPI1", "Pr&oforma Invoice", "OthEnt0", "", "ShowForm", -1, "", ""},
    {"l5l", "-", "OthEnt0", "", "", -1, "", ""},
    {"mnuRctVoc1", "R&eceipt Voucher", "OthEnt0", "", "frmRecVchrWP", -1, "", ""},
    {"mnuRctVocDC1", "Receipt &Voucher (Debit/Credit)", "OthEnt0", "", "frmRecVchrWPDebCr", -1, "", ""},
    {"mnuPayVoc1", "P&ayment Voucher", "OthEnt0", "", "frmPayVchrWP", -1, "", ""},
    {"mnuCashDep1", "&Cash Deposit in Bank", "OthEnt0", "", "frmCashDep", -1, "", ""},
    {"mnuCashWith1", "Cas&h Withdrawal From Bank", "OthEnt0", "", "frmCashWi", -1, "", ""},
    {"l15l", "-", "OthEnt0", "", "", -1, "", ""},
    {"mnuJV1", "&Journal Voucher Entry", "OthEnt0", "", "frmJVWP", -1, "", ""},
    {"mnuDbNt1", "De&bit Note Entry", "OthEnt0", "", "frmJVDbtWP", -1, "", ""},
    {"mnuCrNt1", "Cred&it Note Entry", "OthEnt0", "", "frmJVCdtWP", -1, "", ""},
    {"mnuCENVATDbEnt1", "E&xcise entries && Reports", "OthEnt0", "", "frmExEntRpt", -1, "", ""},
    {"mnuActStk1", "Accounts' &Opening Balance", "OthEnt0", "", "FrmOpenBal", -1, "", ""},
    {"l14l", "-", "OthEnt0", "", "", -1, "", ""},
    {"mnuOpStk1", "Ope&ning Stock", "OthEnt0", "", "FrmOpenStock", -1, "", ""},
    {"mnuOpStkEx1", "Opening Sock E&xcise", "OthEnt0", "", "FrmPurchase", -1, "Opening stock excise",
     "LocalDocId=202;newWindow=1"},
    {"mnuIncStk1", "Excess of Stoc&k", "OthEnt0", "", "FrmExcsStk", -1, "", ""},
    {"mnuDecStk1", "Shortage of S&tock", "OthEnt0", "", "FrmShortStk", -1, "", ""},
    {"mnuReports0", "&Reports  ", "", "", "", -1, "", ""},
    {"mnuActInfo1", "Accunts &Info", "mnuReports0", "", "frmActTally", -1, "", "focus=lwActGrp;txtAct0=GRP"},
    {"mnuPrdINfo1", "St&ock Info", "mnuReports0", "", "frmPrdInfo", -1, "", "focus=lwPrdGrpMn;txtAct0=MGRP"},
    {"mnuActLeg1", "Account &Ledger", "mnuReports0", "Ctrl+L", "rptLedger", -1, "", "focus=cmbActName"},
    {"mnuTrBal1", "Trial Bala&nce", "mnuReports0", "Ctrl+T", "rptTotBal", -1, "", ""},
    {"mnuPNL1", "Trading && P && L A&ccount", "mnuReports0", "Ctrl+F", "RptPNL", -1, "", ""},
    {"mnuBS1", "&Balance Sheet", "mnuReports0", "Ctrl+B", "RptBS", -1, "", ""},
    {"mnuStkLeg1", "Stoc&k Ledger", "mnuReports0", "", "RptStkLdgTreeSel", 3, "", ""},
    {"mnuStkMnt1", "Stock Mo&vement", "mnuReports0", "", "rptStkMntTree", -1, "", ""},
    {"mnuLRRpt1", "&LR Report", "mnuReports0", "", "rptConsignee", -1, "", ""},
    {"l12l", "-", "mnuReports0", "", "", -1, "", ""},
    {"mnuBWRpts1", "Bill &Wise Reports", "mnuReports0", "", "", -1, "", ""},
    {"mnuBWOST2", "Bill Wise &Outstanding", "mnuBWRpts1", "", "rptBWOST", -1, "", ""},
    {"mnuBWOSTGrp2", "Bill Wise Outstanding - &Group", "mnuBWRpts1", "", "rptBWOSTGrp", -1, "", ""},
    {"mnuBWAgin2", "Bill Wise &Aging Analysis", "mnuBWRpts1", "", "rptBWAgin", -1, "", ""},
    {"mnuTaxRpt1", "Ta&x Reports", "mnuReports0", "", "", -1, "", ""},
    // The tax register sets the captions of its options and its layout by its variant.
    {"mnuTaxRegPrd2", "Tax Register Sales - Product wise", "mnuTaxRpt1", "", "RptTaxRegNew", -1,
     "Tax Register - Sales", "intTaxRegMenu=1"},
    {"mnuTaxSalbil2", "Tax Register Sales - Bill wise", "mnuTaxRpt1", "", "RptTaxRegNew", -1,
     "Tax Register - Sales", "intTaxRegMenu=3"},
    {"mnuTaxRegPurPrd2", "Tax Register Purchase - Product Wise", "mnuTaxRpt1", "", "RptTaxRegNew", -1,
     "Tax Register - Purchase Product Wise", "intTaxRegMenu=2"},
    {"mnuPurBil2", "Tax Register Purchase - Bill Wise", "mnuTaxRpt1", "", "RptTaxRegNew", -1,
     "Tax Register - Purchase Bill Wise", "intTaxRegMenu=4"},
    {"mnuTaxRpt2", "&Tax Report New", "mnuTaxRpt1", "", "rptTaxReportNew", -1, "", ""},
    {"mnuTaxRptNew2", "Tax &Computation", "mnuTaxRpt1", "", "RptVatComputation", -1, "", ""},
    {"l50l", "-", "mnuReports0", "", "", -1, "", ""},
    {"mnuDCRpts1", "&Delivery Challan Reports", "mnuReports0", "", "", -1, "", ""},
    {"mnuDCRpt2", "DC &Report", "mnuDCRpts1", "", "RptShortReg", -1, "Delivery challan report",
     "indicator=5"},
    {"mnuDCRptDatWise2", "DC Report - &Summary", "mnuDCRpts1", "", "RptSalesDatewise", 10,
     "DC report summary", ""},
    {"mnuDCPartyWise2", "DC Report - &Party Wise", "mnuDCRpts1", "", "RptPartyWiseOld", 10,
     "DC report party wise", ""},
    {"mnuDCPrdWise2", "DC Report - P&roduct Wise", "mnuDCRpts1", "", "RptProductWiseOLd", 10,
     "DC report product wise", ""},
    {"mnuDCRepSht2", "DC Report - S&hort", "mnuDCRpts1", "", "RptRegWJ", -1, "DC report short",
     "getIntDocIdFor=mnuDC1"},
    {"mnuDCReg2", "DC &Reprort- General", "mnuDCRpts1", "", "RptSalesReport", 10, "DC report general", ""},
    {"mnuDcRptBill2", "DC Report - &Bill date wise", "mnuDCRpts1", "", "RptDispatch", 10,
     "DC report bill date wise.", ""},
    {"mnuPendDC2", "DC Report - P&ending / Non Pending", "mnuDCRpts1", "", "RptPendDocs", -1,
     "DC report Pending / Non pending", "strPendDocIds=10,89;intDocType=1"},
    {"mnuSalRpts1", "&Sales Reports", "mnuReports0", "", "", -1, "", ""},
    {"mnuSalRptShrt2", "Sales &Report ", "mnuSalRpts1", "", "RptShortReg", -1, "Sale Report ", "indicator=1"},
    {"mnuSalCsCr2", "&Sales Report - Cash / Credit", "mnuSalRpts1", "", "rptSalesCsCr", 7, "", ""},
    {"mnuSalRegDat2", "Sales Register - &Summary", "mnuSalRpts1", "", "RptSummary", 7,
     "Sales register summary", ""},
    {"mnuDlrRpt2", "S&ub Dealer Sales Report ", "mnuSalRpts1", "", "RptShortReg", -1,
     "Sub Delear Sales Report.", "indicator=7"},
    {"mnuSalRegP2", "Sales Register - &Party Wise", "mnuSalRpts1", "", "RptPartyWise", 7,
     "Sales register party wise", ""},
    {"mnuSalRegParty2", "Sales Register - P&roduct Wise", "mnuSalRpts1", "", "RptPrdWseAdv", 7,
     "Sales register product wise", ""},
    {"mnuSalRegG2", "Sales Register - &General", "mnuSalRpts1", "", "RptSalesReport", 7,
     "Sales register general", ""},
    {"mnuSalRetRpt1", "Sales &Return Reports", "mnuReports0", "", "", -1, "", ""},
    {"mnuSalRetRpt2", "Sales &Return Report", "mnuSalRetRpt1", "", "RptShortReg", -1, "Sales return report",
     "indicator=2"},
    {"mnuSalRetDt2", "Sales Return - &Summary", "mnuSalRetRpt1", "", "RptSummary", 11, "Sales return summary",
     ""},
    {"mnuSalRetPrty2", "Sales Return - &Party Wise", "mnuSalRetRpt1", "", "RptPartyWiseOld", 11,
     "Sales return - Party wise", ""},
    {"mnuSalRetPrd2", "Sales Return - P&roduct Wise", "mnuSalRetRpt1", "", "RptPrdWseAdv", 11,
     "Sales return - Product wise ", ""},
    {"mnuSalRetGen2", "Sales Return - &General", "mnuSalRetRpt1", "", "RptSalesReport", 11,
     "Sales return - General", ""},
    {"mnuSalDel1", "Sales Bills &Deleted", "mnuReports0", "", "", -1, "", ""},
    {"mnuSalDelStd2", "&Standard Report", "mnuSalDel1", "", "RptShortReg", -1, "Deleted bills Report ",
     "indicator=8"},
    {"mnuSalDelPrty2", "&Party Wise", "mnuSalDel1", "", "RptPartyWise", 207, "Sales register party wise", ""},
    {"mnuSalDelPrd2", "P&roduct Wise", "mnuSalDel1", "", "RptPrdWseAdv", 207, "Sales register product wise",
     ""},
    {"mnuSalDelDet2", "D&etail Report", "mnuSalDel1", "", "RptSalesReport", 207, "Sales register general",
     ""},
    {"l23l", "-", "mnuReports0", "", "", -1, "", ""},
    {"mnuQtnRtps1", "&Quotation Reports", "mnuReports0", "", "", -1, "", ""},
    {"mnuQtnRptDt2", "Quotation Report - &Summary", "mnuQtnRtps1", "", "RptSalesDatewise", 77,
     "Date Wise Quotation Report", ""},
    {"mnuQtnRptPrty2", "Quotation Report - &Party Wise", "mnuQtnRtps1", "", "RptPartyWiseOld", 77,
     "Party Wise Quotation Report", ""},
    {"mnuQtnRptPrd2", "Quotation Report - P&roduct Wise", "mnuQtnRtps1", "", "RptProductWiseOLd", 77,
     "Product Wise Quotation Report", ""},
    {"mnuQtnRptGen2", "Quotation &Report - General", "mnuQtnRtps1", "", "RptSalesReport", 77,
     "Quotation Report", ""},
    {"l8l", "-", "mnuReports0", "", "", -1, "", ""},
    {"mnuGRNRpts1", "GRN - Reports", "mnuReports0", "", "", -1, "", ""},
    {"mnuGRNDt2", "GRN Register - &Summary", "mnuGRNRpts1", "", "RptSalesDatewise", 9, "GRN register summary",
     ""},
    {"mnuGRNPrty2", "GRN Register - &Party Wise", "mnuGRNRpts1", "", "RptPartyWiseOld", 9,
     "GRN register party wise ", ""},
    {"mnuGRNPrd2", "GRN Register - P&roduct Wise", "mnuGRNRpts1", "", "RptProductWiseOLd", 9,
     "GRN register product wise", ""},
    {"mnuGRNReg2", "&GRN Register - General", "mnuGRNRpts1", "", "RptSalesReport", 9, "GRN register general",
     ""},
    {"mnuPendGRN2", "GRN &Pending / Non Pending", "mnuGRNRpts1", "", "RptPendDocs", -1,
     "GRN Pending / Non pending ", "strPendDocIds=3,9,78,88,94;intDocType=2"},
    {"mnuPurRpts1", "&Purchase Reports", "mnuReports0", "", "", -1, "", ""},
    {"mnuPUrShrt2", "&Purchase Report ", "mnuPurRpts1", "", "RptShortReg", -1, "Purchase Report",
     "indicator=3"},
    {"mnuPurCsCr2", "Purchase Register - &Cash / Credit", "mnuPurRpts1", "", "rptSalesCsCr", 8, "", ""},
    {"mnuPurRegDt2", "Purchase Register - &Summary", "mnuPurRpts1", "", "RptSummary", 8,
     "Purchase register summary", ""},
    {"mnuPurRegP2", "Purchase Register - P&arty Wise", "mnuPurRpts1", "", "RptPartyWise", 8,
     "Purchase register party wise", ""},
    {"mnuPurRegParty2", "Purchase Register - P&roduct Wise", "mnuPurRpts1", "", "RptProductWise", 8,
     "Purchase register product wise", ""},
    {"mnuPurRegG2", "&Purchase Register - General", "mnuPurRpts1", "", "RptSalesDateWiseNew", 8,
     "Purchase register general", ""},
    {"mnuPurRegSht2", "Purchase Register - S&hortage", "mnuPurRpts1", "", "RptRegWJ", -1,
     "Purchase register shortage", "getIntDocIdFor=mnuPurch1"},
    {"mnuPurRetRpt1", "P&urchase Return Reports", "mnuReports0", "", "", -1, "", ""},
    {"mnuPurRetRpt2", "Purchase &Return Report", "mnuPurRetRpt1", "", "RptShortReg", -1,
     "Purchase return report", "indicator=4"},
    {"mnuPurRetDt2", "Purchase Return - &Summary", "mnuPurRetRpt1", "", "RptSummary", 12,
     "Purchase return - summary", ""},
    {"mnuPurRetPrty2", "Purchase Return - &Party Wise", "mnuPurRetRpt1", "", "RptPartyWiseOld", 12,
     "Purchase return - Party wise", ""},
    {"mnuPurRegPrd2", "Purchase Return - P&roduct Wise", "mnuPurRetRpt1", "", "RptProductWiseOLd", 12,
     "Purchase return - Product wise", ""},
    {"mnuPurRegGen2", "Purchase Return - &General", "mnuPurRetRpt1", "", "RptSalesReport", 12,
     "Purchase return - General", ""},
    {"l9l", "-", "mnuReports0", "", "", -1, "", ""},
    {"mnuExRpts1", "&Excise Reports", "mnuReports0", "", "", -1, "", ""},
    {"mnuRG23d2", "&RG 23D Report", "mnuExRpts1", "", "RptRG23D", -1, "", ""},
    {"mnuActRpts1", "&Accounts Reports", "mnuReports0", "", "", -1, "", ""},
    {"mnuLedg2", "&Ledger", "mnuActRpts1", "", "rptLedger", -1, "", "focus=cmbActName"},
    {"mnuCashBk2", "&Cash Book", "mnuActRpts1", "", "rptLedgerCash", -1, "", ""},
    {"mnuBankBk2", "Bank Boo&k", "mnuActRpts1", "", "rptLedgerBank", -1, "", ""},
    {"mnuDayBk2", "&Day Book", "mnuActRpts1", "", "frmDayBookRpt", -1, "", ""},
    {"mnuDayBkVM2", "Day Book - &Indian Traditional", "mnuActRpts1", "", "rptDayBook", -1, "", ""},
    {"l19l", "-", "mnuActRpts1", "", "", -1, "", ""},
    {"mnuRmdLtd2", "&Reminder Letter For Payment", "mnuActRpts1", "", "RptRmndLtr", -1, "", ""},
    {"mnuRctReg2", "R&eceipt Register", "mnuActRpts1", "", "frmRcptRegRpt", -1, "", ""},
    {"mnuPmtReg2", "P&ayment Register", "mnuActRpts1", "", "frmPayRegRpt", -1, "", ""},
    {"mnuCashDepRpt2", "Cash &Deposit Register", "mnuActRpts1", "", "frmCshDepRegRpt", -1, "", ""},
    {"mnuCashWithReg2", "Cash &Withdrawal Register", "mnuActRpts1", "", "frmCshWthRegRpt", -1, "", ""},
    {"mnuJVReg2", "&JV Register", "mnuActRpts1", "", "frmJVRegRpt", -1, "", ""},
    {"mnuDbNtReg2", "&Debit Note Register", "mnuActRpts1", "", "frmDebitNoteRegRpt", -1, "", ""},
    {"mnuCrNtRpt2", "Credit Note Entr&y", "mnuActRpts1", "", "frmCreditNoteRegRpt", -1, "", ""},
    {"mnuOpBalReg2", "&Opening Balance Register", "mnuActRpts1", "", "RptOpBal", -1, "", ""},
    {"l18l", "-", "mnuActRpts1", "", "", -1, "", ""},
    {"mnuTL2", "&Trial Balance", "mnuActRpts1", "", "rptTotBal", -1, "", ""},
    {"mnuOUTDbt2", "Outstandin&g List - Sundry Debitors", "mnuActRpts1", "", "RptSchedule", -1,
     "Outstanding List - Sundry Debitors", "lngActGrpId=4"},
    {"mnuOutCrd2", "Outstanding List - Su&ndry Creditors", "mnuActRpts1", "", "RptSchedule", -1,
     "Outstanding List - Sundry Crditors.", "lngActGrpId=5"},
    {"mnuSchedul2", "&Schedules", "mnuActRpts1", "", "RptSchedule", -1, "Schedules", "lngActGrpId=0"},
    {"mnuPL2", "&Profit && Loss Account", "mnuActRpts1", "", "RptPNL", -1, "", ""},
    {"mnuBalSht2", "&Balance Sheet", "mnuActRpts1", "", "RptBS", -1, "", ""},
    {"l11l", "-", "mnuReports0", "", "", -1, "", ""},
    {"mnuStkRpts1", "S&tock Reports", "mnuReports0", "", "", -1, "", ""},
    {"mnuStkMntRpt2", "Stock &Movement Report", "mnuStkRpts1", "", "rptStkMntTree", -1, "", ""},
    {"mnuBnkStk2", "&Bank Stock Statement", "mnuStkRpts1", "", "rptBnkStkSt", -1, "", ""},
    {"mnuStkMntDtWise2", "Stock &Movement - Date Wise", "mnuStkRpts1", "", "rptStkMntDtPrd", -1, "", ""},
    {"mnuStkLeg2", "Stock &Ledger", "mnuStkRpts1", "", "RptStockLedger", -1, "", ""},
    {"mnuStkldg2", "&Stock Ledger - Tree", "mnuStkRpts1", "", "RptStkLdgTreeSel", 3, "", ""},
    {"mnuStkLedgPrty2", "Stock Ledger - &Party wise", "mnuStkRpts1", "", "RptStkLdgParty", -1, "", ""},
    {"mnuStkLdrFIFO2", "Stock Ledger - &FIFO ", "mnuStkRpts1", "", "RptStkLdgRate", -1, "", ""},
    {"mnuStkPos2", "Stock &Position Report", "mnuStkRpts1", "", "RptStkPosTree", -1, "", ""},
    {"mnuQuickStk2", "&Quick Stock", "mnuStkRpts1", "Ctrl+S", "FrmPrdStk", -1, "", ""},
    {"l24l", "-", "mnuReports0", "", "", -1, "", ""},
    {"mnuMstRpts1", "&Master Reports", "mnuReports0", "", "", -1, "", ""},
    {"mnuActMstRpt2", "&Account Master Report", "mnuMstRpts1", "", "RptPrdMst", 1, "", ""},
    {"mnuPrdMstRpt2", "&Product Master Report", "mnuMstRpts1", "", "RptPrdMst", 2, "", ""},
    {"mnuPrdPricelst2", "P&roduct Price List", "mnuMstRpts1", "", "RptPrdPrice", -1, "", ""},
    {"mnuUnitRpt2", "&Unit Master Report", "mnuMstRpts1", "", "RptUnitMst", -1, "", ""},
    {"mnuTrmRpt2", "&Terms Master Report", "mnuMstRpts1", "", "RptTermMst", -1, "", ""},
    {"mnuMIS0", "M.&I.S.", "", "", "", -1, "", ""},
    {"mnuStkMIS1", "&Stock MIS", "mnuMIS0", "", "", -1, "", ""},
    {"mnuStkVal2", "Stock &Valuation Report", "mnuStkMIS1", "", "RptStkVal", -1, "", ""},
    {"mnuNonMov2", "&Non Moving Items Report", "mnuStkMIS1", "", "RptNonMovItm", -1, "", ""},
    {"mnuSlwMov2", "&Slow Moving Items Report", "mnuStkMIS1", "", "RptSlwMovItm", -1, "", ""},
    {"mnuFstMov2", "&Fast Moving Items Report", "mnuStkMIS1", "", "RptFstMovItm", -1, "", ""},
    {"mnuPrdRate2", "&Product Rates", "mnuStkMIS1", "", "rptPrdPurRate", -1, "", ""},
    {"mnuACTMIS1", "&Accounts MIS", "mnuMIS0", "", "", -1, "", ""},
    {"mnuLedgGrp2", "Account &Ledger Group Wise", "mnuACTMIS1", "", "rptLedgGrp", -1, "", ""},
    {"mnuCrLimRpt2", "&Credit Limit Report", "mnuACTMIS1", "", "RptCrLimit", -1, "", ""},
    {"mnuPrdProfit2", "&Product Wise Profit", "mnuACTMIS1", "", "RptPrdWsePrft", -1, "", ""},
    {"mnuMultiLedgPrn2", "Print Multiple Ledgers", "mnuACTMIS1", "", "rptLedgMulti", -1, "", ""},
    {"mnuSalMIS1", "&Sales MIS", "mnuMIS0", "", "frmSalesMIS", -1, "", ""},
    {"mnuWind", "&Window", "", "", "", -1, "", ""},
    {"mnuUtil0", "&Utilities", "", "", "", -1, "", ""},
    {"mnuBkUp1", "&Back Up Data", "mnuUtil0", "", "frmBackUp", -1, "", ""},
    {"mnuRestore1", "&Restore Data", "mnuUtil0", "", "frmRestore", -1, "", ""},
    {"mnuMerge1", "&Merge Data", "mnuUtil0", "", "frmMerge", -1, "", ""},
    {"mnuImpPrd1", "Import &Data", "mnuUtil0", "", "FrmImpPrd", -1, "", ""},
    {"l6l", "-", "mnuUtil0", "", "", -1, "", ""},
    {"mnuPref1", "General &Settings", "mnuUtil0", "", "frmPrdSet", -1, "", ""},
    {"mnuPrnFrmSet1", "Document &Print Format Setting", "mnuUtil0", "", "frmPrntFrmt", -1, "", ""},
    {"mnuDocPrnSet1", "&Document Print Options Setting", "mnuUtil0", "", "frmDocPrntSet", -1, "", ""},
    {"mnuPrnBilSet1", "Margin Setting For Pr&inting Bill ", "mnuUtil0", "", "frmPrnFrmt", -1, "", ""},
    {"l7l", "-", "mnuUtil0", "", "", -1, "", ""},
    {"mnuEntFrmSet1", "&Entry Form Setting", "mnuUtil0", "", "frmFormSetting", -1, "", ""},
    {"mnuEntCust1", "En&try Form Customisation", "mnuUtil0", "", "FrmEntFrmDef", -1, "", ""},
    {"mnuEntFrmCust1", "Entry Form Customisation - &2", "mnuUtil0", "", "frmFormDef", -1, "", ""},
    {"mnuDocCapSet1", "D&ocument Captions Setting", "mnuUtil0", "", "FrmDocCapSet", -1, "", ""},
    {"mnuUnitSet1", "Unit Setting for Calculation", "mnuUtil0", "", "FrmQtySetUnit", -1, "", ""},
    {"mnuDocPrn1", "&Contineous Document Printing", "mnuUtil0", "", "FrmConDocPrn", -1, "", ""},
    {"mnuActPostSet1", "Accounts Posting Settin&g", "mnuUtil0", "", "frmActSetPrdNo", -1, "", ""},
    {"mnuRenVoc1", "Re&number Vouchers", "mnuUtil0", "", "FrmReNumVchr", -1, "", ""},
    {"mnuRepostAct1", "Repost &Accounts", "mnuUtil0", "", "FrmSplitAmtUtil", -1, "", ""},
    {"mnuChPwEdtDel1", "&Change Edit/Del Passward", "mnuUtil0", "", "frmChnPwdEdt", -1, "", ""},
    {"mnuCrdBnkSet1", "Credit Card Ban&k Setting", "mnuUtil0", "", "frmActDef2", -1, "", ""},
    {"l13l", "-", "mnuUtil0", "", "", -1, "", ""},
    {"mnuRecal1", "&Data Manage", "mnuUtil0", "", "frmDataMange", -1, "", ""},
    {"mnuAbout", "A&bout", "", "", "", -1, "", ""},
    {"mnuAbt", "&About", "mnuAbout", "", "frmAbout", -1, "", ""},
    {"mnuWhatNew", "&Whats New", "mnuAbout", "", "frmWhatsNew12", -1, "", ""},
};

// A target of "ShowForm:" carries the menu name after the colon, since a button's own name, such
// as tbrSale, is no row of the menu table; "ShowForm:mnuSales1" points at the row mnuSales1.
// Renaming such a menu row therefore means changing the button too. The args use the same grammar
// as the menu rows, and the Ledger button repeats the "focus=cmbActName" of mnuActLeg1, so a
// change to one probably belongs in both. The fourth column is true for Trial Balance, Trading / P
// & L Account, Balance Sheet and Accounts Info.
const QList<ToolButton> kToolButtons{
    {"tbrPayment", "Payment", "frmPayVchrWP", false, ""},
    {"tbrReceipt", "Receipt", "frmRecVchrWP", false, ""},
    {"tbrPurchase", "Purchase", "ShowForm:mnuPurch1", false, ""},
    {"tbrSale", "Sale", "ShowForm:mnuSales1", false, ""},
    {"tbrLedger", "Ledger", "rptLedger", false, "focus=cmbActName"},
    {"tbrTrialBalance", "Trial Balance", "rptTotBal", true, ""},
    {"tbrPNL", "Trading / P & L Account", "RptPNL", true, ""},
    {"tbrBalanceSheet", "Balance Sheet", "RptBS", true, ""},
    {"tbrAccountsInfo", "Accounts Info", "frmActTally", true, "focus=lwActGrp;txtAct0=GRP"},
    {"tbrStockLedger", "Stock Ledger", "RptStockLedger", false, ""},
    {"tbrStockMovement", "Stock Movement", "rptStkMntTree", false, ""},
    {"tbrAccountMaster", "Account Master", "frmActMst", false, ""},
    {"tbrProductMaster", "Product Master", "FrmProductMaster", false, ""},
};

} // namespace

// Depends on the caption alone, so a separator row still has a name and a parent and can be looked
// up like an item.
bool Entry::isSeparator() const
{
    // Wrapping both sides in QLatin1String compares the characters. A bare == on two const char
    // pointers would compare addresses, and equal literals need not share one.
    return QLatin1String(caption) == QLatin1String("-");
}

// Splits the text into pairs and lets each key set its own field, so the order of the pairs
// matters only where keys share a field. "BlnSalOrOrd=0;newWindow=1;guard=intSOFormOpen" gives
// orderMode true, newWindow true and guard "intSOFormOpen". Fields whose key is absent keep their
// initial values, and an empty text yields an Arguments with nothing set. Keys and values are not
// trimmed and compare case-sensitively, so a space after a semicolon becomes part of the next key.
Arguments readArguments(const char* args)
{
    Arguments a;
    // The reference writes straight into the result, so most keys fill the request, while guard,
    // kindOfMenu and unknown stay beside it in Arguments.
    FormRequest& r = a.request;
    // Skipping empty parts makes a trailing or doubled semicolon harmless; otherwise each would
    // add an empty key to the unknown list.
    for (const QString& pair : QString::fromLatin1(args).split(u';', Qt::SkipEmptyParts)) {
        // The first equals sign divides the pair, so a value may contain further ones, but it can
        // never contain a semicolon, because the split has already taken place.
        const qsizetype eq = pair.indexOf(u'=');
        // A pair without an equals sign is taken whole as a key with an empty value. What that
        // means depends on the branch: a lone "newWindow" turns the flag on, a lone "BlnSalOrOrd"
        // leaves orderMode false, and a number becomes 0.
        const QString key = eq < 0 ? pair : pair.left(eq);
        const QString value = eq < 0 ? QString() : pair.mid(eq + 1);
        // These five keys are different spellings for one field, each used with its own forms:
        // "rptno=2" and "indicator=5" end up as variant 2 and variant 5. A row should carry just
        // one of them, since with two the later pair would replace the earlier value without
        // notice.
        if (key == QLatin1String("intDecide") || key == QLatin1String("rptno") ||
            key == QLatin1String("indicator") || key == QLatin1String("intTaxRegMenu") ||
            key == QLatin1String("intDocType")) {
            // toInt() gives 0 for text that is no number or does not fit an int, and the result
            // flag is not asked for, so a mistyped value looks the same as a real 0.
            r.variant = value.toInt();
        } else if (key == QLatin1String("BlnSalOrOrd") || key == QLatin1String("BlnPurOrOrd")) {
            // The sense is inverted: 0 switches the order mode on, as in mnuSO1 and mnuPO1, and
            // any other text switches it off. The comparison is on text, so "00" does not count as
            // 0.
            r.orderMode = value == QLatin1String("0");
        } else if (key == QLatin1String("newWindow")) {
            // Only the exact text "0" means no; "1", an empty value or any other word means yes.
            // This is the opposite reading to the order keys above.
            r.newWindow = value != QLatin1String("0");
        } else if (key == QLatin1String("LocalDocId")) {
            // This value is separate from the docId column of the row. mnuPurEx1 and mnuOpStkEx1
            // both open FrmPurchase with -1 in that column, and it is LocalDocId, 1 for the first
            // and 202 for the second, that tells them apart.
            r.docId = value.toInt();
        } else if (key == QLatin1String("focus")) {
            // Held as plain text and not checked here against any form, so renaming a control such
            // as cmbActName means changing the rows and buttons that mention it.
            r.focus = value;
        } else if (key == QLatin1String("txtAct0")) {
            // Also kept as text: "GRP" for the accounts row mnuActInfo1 and "MGRP" for the stock
            // row mnuPrdINfo1, each next to the focus key of the same row.
            r.startLevel = value;
        } else if (key == QLatin1String("lngActGrpId")) {
            // Read as a 64-bit number, unlike the int fields around it. The row mnuSchedul2 passes
            // 0 on purpose, and unreadable text also gives 0, so a typing error in the value would
            // behave like that row.
            r.recordId = value.toLongLong();
        } else if (key == QLatin1String("strPendDocIds")) {
            // The comma can separate the kinds because pairs are divided by semicolons.
            // "strPendDocIds=3,9,78,88,94;intDocType=2" from mnuPendGRN2 appends five numbers in
            // that order and then sets variant 2. Since kinds are appended, a repeated key would
            // lengthen the list, where the other request fields would be overwritten. Empty items
            // are dropped, but an item that is no number is added as 0.
            for (const QString& kind : value.split(u',', Qt::SkipEmptyParts))
                r.docKinds << kind.toInt();
        } else if (key == QLatin1String("guard")) {
            // Only the name of the flag is recorded. Nothing is tested or set here, so refusing a
            // second window is left to whoever receives the result.
            a.guard = value;
        } else if (key == QLatin1String("getIntDocIdFor")) {
            // A menu name, not a number, so the caller still has to work out the kind. Looking at
            // that row's docId column is not enough: the two menus used, mnuDC1 and mnuPurch1,
            // both hold -1 there.
            a.kindOfMenu = value;
        } else {
            // An unrecognised key does not stop the reading; its name is noted, its value is
            // dropped and the remaining pairs still count. A key in the wrong case, such as
            // "Focus", ends up here, so checking that this list is empty for every row finds
            // spelling errors in the tables.
            a.unknown << key;
        }
    }
    return a;
}

// Hands out the table itself and not a copy, so the rows come in display order and the addresses
// agree with those find() returns.
const QList<Entry>& entries()
{
    return kEntries;
}

// Gives a pointer into the constant table, which the caller must not delete and may keep while the
// program runs, or nullptr if no row has that name. The match is exact and case-sensitive, and
// captions and targets are not searched. Separators are found too: "l1l" returns a row, so a
// caller that wants a real item should also ask isSeparator().
const Entry* find(const QString& name)
{
    // Built once, on the first call, and the language guards that step when threads arrive
    // together. A call made before kEntries is filled would leave an empty index for the rest of
    // the run, so find() must not be used from another static initialiser.
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        // The position is stored instead of the row, which keeps one copy of the data. insert()
        // replaces an existing key, so if two rows shared a name the lower one would be found and
        // the upper one would be unreachable by name.
        for (int i = 0; i < kEntries.size(); ++i)
            h.insert(QString::fromLatin1(kEntries.at(i).name), i);
        return h;
    }();
    const auto it = index.constFind(name);
    // The end test has to come before the dereference, as a missing name has no position to read.
    // The value found is an index, and since the table is const, at() gives the address of the row
    // itself without detaching the list.
    return it == index.constEnd() ? nullptr : &kEntries.at(*it);
}

// Two cases count as a menu: another row names this one as parent, or the row has no parent and so
// sits in the menu bar. The target plays no part. mnuHotSalRpt1 is a menu by the first case, while
// mnuSalMIS1 is not one, because it lies under mnuMIS0 and no row lies under it.
bool isSubmenu(const Entry& e)
{
    // Collected once from the whole table, so asking about every row while building the menus
    // costs one hash lookup each instead of a full scan each time.
    static const QHash<QString, bool> parents = [] {
        QHash<QString, bool> h;
        // The hash serves as a set: only the keys matter, and inserting the same parent again
        // changes nothing. Menu bar rows put the empty string in as a key, which does no harm as
        // long as every row has a name.
        for (const Entry& x : kEntries)
            h.insert(QString::fromLatin1(x.parent), true);
        return h;
    }();
    // The second test is needed for mnuWind, which stands in the menu bar but has no child rows,
    // so the set does not contain it. Without that test it would be taken for an ordinary item
    // with an empty target.
    return parents.contains(QString::fromLatin1(e.name)) || QLatin1String(e.parent).isEmpty();
}

// The buttons come in table order as a reference to the constant list. There is no lookup by name
// for them, so a caller has to walk the list.
const QList<ToolButton>& toolButtons()
{
    return kToolButtons;
}

// A pure test of spelling: mnuSales1 is controlled, while mnuLogIn, mnuExit and the menu bar name
// mnuHot0 are not. The name is not looked up, so any text with a fitting ending gives true. The
// last character of a new row's name therefore decides whether rights apply to it, and renaming a
// row can change that.
bool isRightsControlled(const QString& name)
{
    // back() requires at least one character, so the empty name has to be answered first.
    if (name.isEmpty())
        return false;
    const QChar last = name.back();
    // The digit range excludes 0 and 6 to 9, so the names ending in 0 that head the menu bar fall
    // outside it. Only one character is examined, so a name ending in "12" counts because of its
    // 2.
    return (last >= u'1' && last <= u'5') || last == u'X' || last == u'x';
}

} // namespace MenuTree
