// Default walks of the Verilog visitor and the Accept operation of every tree class.
#include "VeriVisitor.h"

#include "FinalOverriders.h"

#include "Array.h"
#include "Map.h"
#include "VeriAms.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibraryDecl.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriStatement.h"
#include "VeriTreeNode.h"

// ---- Accept: the Visit of the node's own class ----

void VeriAmsDisciplineAttr::Accept(VeriVisitor &visitor) { visitor.VisitAmsDisciplineAttr(*this); }
// These one-line definitions are the second half of a double dispatch. TraverseNode calls Accept
// through a VeriTreeNode pointer, the virtual call picks the class of the node, and inside it
// *this already has that static type, so the matching Visit receives a typed reference without a
// cast. A new tree class needs both an Accept and a Visit of its own; one that merely inherits
// Accept is visited as its base class.
void VeriAmsNatureAttr::Accept(VeriVisitor &visitor) { visitor.VisitAmsNatureAttr(*this); }
void VeriDisciplinedType::Accept(VeriVisitor &visitor) { visitor.VisitDisciplinedType(*this); }
void VeriAmsParamsetStmt::Accept(VeriVisitor &visitor) { visitor.VisitAmsParamsetStmt(*this); }
void VeriAmsIndirectBranchAssign::Accept(VeriVisitor &visitor) { visitor.VisitAmsIndirectBranchAssign(*this); }
void VeriAmsBranchContribution::Accept(VeriVisitor &visitor) { visitor.VisitAmsBranchContribution(*this); }
void VeriAmsAliasParamDecl::Accept(VeriVisitor &visitor) { visitor.VisitAmsAliasParamDecl(*this); }
void VeriAmsParamSet::Accept(VeriVisitor &visitor) { visitor.VisitAmsParamSet(*this); }
void VeriAmsConnectRule::Accept(VeriVisitor &visitor) { visitor.VisitAmsConnectRule(*this); }
void VeriAmsConnectModule::Accept(VeriVisitor &visitor) { visitor.VisitAmsConnectModule(*this); }
void VeriAmsAnalogBlock::Accept(VeriVisitor &visitor) { visitor.VisitAmsAnalogBlock(*this); }
void VeriAmsBranchDecl::Accept(VeriVisitor &visitor) { visitor.VisitAmsBranchDecl(*this); }
void VeriAmsDiscipline::Accept(VeriVisitor &visitor) { visitor.VisitAmsDiscipline(*this); }
void VeriAmsNature::Accept(VeriVisitor &visitor) { visitor.VisitAmsNature(*this); }
void VeriAmsConnectResolution::Accept(VeriVisitor &visitor) { visitor.VisitAmsConnectResolution(*this); }
void VeriAmsConnectInsertion::Accept(VeriVisitor &visitor) { visitor.VisitAmsConnectInsertion(*this); }
void VeriAmsConnectRuleItem::Accept(VeriVisitor &visitor) { visitor.VisitAmsConnectRuleItem(*this); }
void VeriAmsAttributeOverride::Accept(VeriVisitor &visitor) { visitor.VisitAmsAttributeOverride(*this); }
void VeriAmsDomainBinding::Accept(VeriVisitor &visitor) { visitor.VisitAmsDomainBinding(*this); }
void VeriAmsNatureBinding::Accept(VeriVisitor &visitor) { visitor.VisitAmsNatureBinding(*this); }
void VeriAmsDisciplineItem::Accept(VeriVisitor &visitor) { visitor.VisitAmsDisciplineItem(*this); }
void VeriAmsRangeConstraint::Accept(VeriVisitor &visitor) { visitor.VisitAmsRangeConstraint(*this); }
void VeriAmsParamsetId::Accept(VeriVisitor &visitor) { visitor.VisitAmsParamsetId(*this); }
void VeriAmsConnectRuleId::Accept(VeriVisitor &visitor) { visitor.VisitAmsConnectRuleId(*this); }
void VeriAmsConnectModuleId::Accept(VeriVisitor &visitor) { visitor.VisitAmsConnectModuleId(*this); }
void VeriAmsBranchId::Accept(VeriVisitor &visitor) { visitor.VisitAmsBranchId(*this); }
void VeriAmsDisciplineId::Accept(VeriVisitor &visitor) { visitor.VisitAmsDisciplineId(*this); }
void VeriAmsNatureId::Accept(VeriVisitor &visitor) { visitor.VisitAmsNatureId(*this); }
void VeriAmsInf::Accept(VeriVisitor &visitor) { visitor.VisitAmsInf(*this); }
void VeriAmsAnalogEventExpr::Accept(VeriVisitor &visitor) { visitor.VisitAmsAnalogEventExpr(*this); }
void VeriAmsBuiltInFuncCall::Accept(VeriVisitor &visitor) { visitor.VisitAmsBuiltInFuncCall(*this); }
void VeriPrototypeId::Accept(VeriVisitor &visitor) { visitor.VisitPrototypeId(*this); }
void VeriCoverageSpecId::Accept(VeriVisitor &visitor) { visitor.VisitCoverageSpecId(*this); }
void VeriPatternId::Accept(VeriVisitor &visitor) { visitor.VisitPatternId(*this); }
void VeriLabelId::Accept(VeriVisitor &visitor) { visitor.VisitLabelId(*this); }
void VeriExternForkjoinTaskId::Accept(VeriVisitor &visitor) { visitor.VisitExternForkjoinTaskId(*this); }
// Dispatch goes to the most derived Visit first, and the default of that Visit forwards to the one
// of the base class. A visitor that overrides only VisitTaskDecl therefore still sees DPI task
// declarations, because VisitDPITaskDecl hands them on.
void VeriDPITaskDecl::Accept(VeriVisitor &visitor) { visitor.VisitDPITaskDecl(*this); }
void VeriDPIFunctionDecl::Accept(VeriVisitor &visitor) { visitor.VisitDPIFunctionDecl(*this); }
void VeriIndexedExpr::Accept(VeriVisitor &visitor) { visitor.VisitIndexedExpr(*this); }
void VeriCaseOperatorItem::Accept(VeriVisitor &visitor) { visitor.VisitCaseOperatorItem(*this); }
void VeriCaseOperator::Accept(VeriVisitor &visitor) { visitor.VisitCaseOperator(*this); }
void VeriLetId::Accept(VeriVisitor &visitor) { visitor.VisitLetId(*this); }
void VeriBinsId::Accept(VeriVisitor &visitor) { visitor.VisitBinsId(*this); }
void VeriSeqPropertyFormal::Accept(VeriVisitor &visitor) { visitor.VisitSeqPropertyFormal(*this); }
void VeriCovgOptionId::Accept(VeriVisitor &visitor) { visitor.VisitCovgOptionId(*this); }
void VeriConstraintSet::Accept(VeriVisitor &visitor) { visitor.VisitConstraintSet(*this); }
void VeriPatternMatch::Accept(VeriVisitor &visitor) { visitor.VisitPatternMatch(*this); }
void VeriNamedPort::Accept(VeriVisitor &visitor) { visitor.VisitNamedPort(*this); }
void VeriScopeName::Accept(VeriVisitor &visitor) { visitor.VisitScopeName(*this); }
void VeriExportDecl::Accept(VeriVisitor &visitor) { visitor.VisitExportDecl(*this); }
void VeriDefaultDisableIff::Accept(VeriVisitor &visitor) { visitor.VisitDefaultDisableIff(*this); }
void VeriLetDecl::Accept(VeriVisitor &visitor) { visitor.VisitLetDecl(*this); }
void VeriImportDecl::Accept(VeriVisitor &visitor) { visitor.VisitImportDecl(*this); }
void VeriTypeOperator::Accept(VeriVisitor &visitor) { visitor.VisitTypeOperator(*this); }
void VeriSelectCondition::Accept(VeriVisitor &visitor) { visitor.VisitSelectCondition(*this); }
void VeriTransRangeList::Accept(VeriVisitor &visitor) { visitor.VisitTransRangeList(*this); }
void VeriTransSet::Accept(VeriVisitor &visitor) { visitor.VisitTransSet(*this); }
void VeriSelectBinValue::Accept(VeriVisitor &visitor) { visitor.VisitSelectBinValue(*this); }
void VeriDefaultBinValue::Accept(VeriVisitor &visitor) { visitor.VisitDefaultBinValue(*this); }
void VeriTransBinValue::Accept(VeriVisitor &visitor) { visitor.VisitTransBinValue(*this); }
void VeriOpenRangeBinValue::Accept(VeriVisitor &visitor) { visitor.VisitOpenRangeBinValue(*this); }
void VeriBinValue::Accept(VeriVisitor &visitor) { visitor.VisitBinValue(*this); }
void VeriBinDecl::Accept(VeriVisitor &visitor) { visitor.VisitBinDecl(*this); }
void VeriCoverageSpec::Accept(VeriVisitor &visitor) { visitor.VisitCoverageSpec(*this); }
void VeriCoverageOption::Accept(VeriVisitor &visitor) { visitor.VisitCoverageOption(*this); }
void VeriCovergroup::Accept(VeriVisitor &visitor) { visitor.VisitCovergroup(*this); }
void VeriInlineConstraintStmt::Accept(VeriVisitor &visitor) { visitor.VisitInlineConstraintStmt(*this); }
void VeriArrayMethodCall::Accept(VeriVisitor &visitor) { visitor.VisitArrayMethodCall(*this); }
void VeriWithStmt::Accept(VeriVisitor &visitor) { visitor.VisitWithStmt(*this); }
void VeriInlineConstraint::Accept(VeriVisitor &visitor) { visitor.VisitInlineConstraint(*this); }
void VeriWithExpr::Accept(VeriVisitor &visitor) { visitor.VisitWithExpr(*this); }
void VeriWith::Accept(VeriVisitor &visitor) { visitor.VisitWith(*this); }
void VeriProductionId::Accept(VeriVisitor &visitor) { visitor.VisitProductionId(*this); }
void VeriProductionItem::Accept(VeriVisitor &visitor) { visitor.VisitProductionItem(*this); }
void VeriProduction::Accept(VeriVisitor &visitor) { visitor.VisitProduction(*this); }
void VeriCodeBlock::Accept(VeriVisitor &visitor) { visitor.VisitCodeBlock(*this); }
void VeriRandsequence::Accept(VeriVisitor &visitor) { visitor.VisitRandsequence(*this); }
void VeriClockingSigDecl::Accept(VeriVisitor &visitor) { visitor.VisitClockingSigDecl(*this); }
void VeriClockingDirection::Accept(VeriVisitor &visitor) { visitor.VisitClockingDirection(*this); }
void VeriClockingId::Accept(VeriVisitor &visitor) { visitor.VisitClockingId(*this); }
void VeriTaggedUnion::Accept(VeriVisitor &visitor) { visitor.VisitTaggedUnion(*this); }
void VeriDotName::Accept(VeriVisitor &visitor) { visitor.VisitDotName(*this); }
void VeriCondPredicate::Accept(VeriVisitor &visitor) { visitor.VisitCondPredicate(*this); }
void VeriWaitOrder::Accept(VeriVisitor &visitor) { visitor.VisitWaitOrder(*this); }
void VeriForeach::Accept(VeriVisitor &visitor) { visitor.VisitForeach(*this); }
void VeriTimeUnit::Accept(VeriVisitor &visitor) { visitor.VisitTimeUnit(*this); }
void VeriNetAlias::Accept(VeriVisitor &visitor) { visitor.VisitNetAlias(*this); }
void VeriStreamingConcat::Accept(VeriVisitor &visitor) { visitor.VisitStreamingConcat(*this); }
void VeriForeachOperator::Accept(VeriVisitor &visitor) { visitor.VisitForeachOperator(*this); }
void VeriOperatorBinding::Accept(VeriVisitor &visitor) { visitor.VisitOperatorBinding(*this); }
void VeriOperatorId::Accept(VeriVisitor &visitor) { visitor.VisitOperatorId(*this); }
void VeriTimeLiteral::Accept(VeriVisitor &visitor) { visitor.VisitTimeLiteral(*this); }
void VeriMultiAssignmentPattern::Accept(VeriVisitor &visitor) { visitor.VisitMultiAssignmentPattern(*this); }
void VeriAssignmentPattern::Accept(VeriVisitor &visitor) { visitor.VisitAssignmentPattern(*this); }
void VeriDollar::Accept(VeriVisitor &visitor) { visitor.VisitDollar(*this); }
void VeriNull::Accept(VeriVisitor &visitor) { visitor.VisitNull(*this); }
void VeriModportId::Accept(VeriVisitor &visitor) { visitor.VisitModportId(*this); }
void VeriTypeId::Accept(VeriVisitor &visitor) { visitor.VisitTypeId(*this); }
void VeriCheckerId::Accept(VeriVisitor &visitor) { visitor.VisitCheckerId(*this); }
void VeriProgramId::Accept(VeriVisitor &visitor) { visitor.VisitProgramId(*this); }
void VeriInterfaceId::Accept(VeriVisitor &visitor) { visitor.VisitInterfaceId(*this); }
void VeriDoWhile::Accept(VeriVisitor &visitor) { visitor.VisitDoWhile(*this); }
void VeriJumpStatement::Accept(VeriVisitor &visitor) { visitor.VisitJumpStatement(*this); }
void VeriAssertion::Accept(VeriVisitor &visitor) { visitor.VisitAssertion(*this); }
void VeriConcatItem::Accept(VeriVisitor &visitor) { visitor.VisitConcatItem(*this); }
void VeriNew::Accept(VeriVisitor &visitor) { visitor.VisitNew(*this); }
void VeriCast::Accept(VeriVisitor &visitor) { visitor.VisitCast(*this); }
void VeriSolveBefore::Accept(VeriVisitor &visitor) { visitor.VisitSolveBefore(*this); }
void VeriDistOperator::Accept(VeriVisitor &visitor) { visitor.VisitDistOperator(*this); }
void VeriAssignInSequence::Accept(VeriVisitor &visitor) { visitor.VisitAssignInSequence(*this); }
void VeriClockedSequence::Accept(VeriVisitor &visitor) { visitor.VisitClockedSequence(*this); }
void VeriSequenceConcat::Accept(VeriVisitor &visitor) { visitor.VisitSequenceConcat(*this); }
void VeriIfOperator::Accept(VeriVisitor &visitor) { visitor.VisitIfOperator(*this); }
void VeriDotStar::Accept(VeriVisitor &visitor) { visitor.VisitDotStar(*this); }
void VeriEnum::Accept(VeriVisitor &visitor) { visitor.VisitEnum(*this); }
void VeriStructUnion::Accept(VeriVisitor &visitor) { visitor.VisitStructUnion(*this); }
void VeriKeyword::Accept(VeriVisitor &visitor) { visitor.VisitKeyword(*this); }
void VeriTypeRef::Accept(VeriVisitor &visitor) { visitor.VisitTypeRef(*this); }
void VeriBuiltInMethodName::Accept(VeriVisitor &visitor) { visitor.VisitBuiltInMethodName(*this); }
void VeriSequentialInstantiation::Accept(VeriVisitor &visitor) { visitor.VisitSequentialInstantiation(*this); }
void VeriChecker::Accept(VeriVisitor &visitor) { visitor.VisitChecker(*this); }
void VeriPackage::Accept(VeriVisitor &visitor) { visitor.VisitPackage(*this); }
void VeriBindDirective::Accept(VeriVisitor &visitor) { visitor.VisitBindDirective(*this); }
void VeriConstraintDecl::Accept(VeriVisitor &visitor) { visitor.VisitConstraintDecl(*this); }
void VeriClockingDecl::Accept(VeriVisitor &visitor) { visitor.VisitClockingDecl(*this); }
void VeriModportDecl::Accept(VeriVisitor &visitor) { visitor.VisitModportDecl(*this); }
void VeriModport::Accept(VeriVisitor &visitor) { visitor.VisitModport(*this); }
void VeriSequenceDecl::Accept(VeriVisitor &visitor) { visitor.VisitSequenceDecl(*this); }
void VeriPropertyDecl::Accept(VeriVisitor &visitor) { visitor.VisitPropertyDecl(*this); }
void VeriClass::Accept(VeriVisitor &visitor) { visitor.VisitClass(*this); }
void VeriProgram::Accept(VeriVisitor &visitor) { visitor.VisitProgram(*this); }
void VeriInterface::Accept(VeriVisitor &visitor) { visitor.VisitInterface(*this); }
void VeriLibraryDecl::Accept(VeriVisitor &visitor) { visitor.VisitLibraryDecl(*this); }
void VeriRealVal::Accept(VeriVisitor &visitor) { visitor.VisitRealVal(*this); }
void VeriIntVal::Accept(VeriVisitor &visitor) { visitor.VisitIntVal(*this); }
void VeriConstVal::Accept(VeriVisitor &visitor) { visitor.VisitConstVal(*this); }
void VeriConst::Accept(VeriVisitor &visitor) { visitor.VisitConst(*this); }
void VeriParBlock::Accept(VeriVisitor &visitor) { visitor.VisitParBlock(*this); }
void VeriSeqBlock::Accept(VeriVisitor &visitor) { visitor.VisitSeqBlock(*this); }
void VeriEventTrigger::Accept(VeriVisitor &visitor) { visitor.VisitEventTrigger(*this); }
void VeriDisable::Accept(VeriVisitor &visitor) { visitor.VisitDisable(*this); }
void VeriWait::Accept(VeriVisitor &visitor) { visitor.VisitWait(*this); }
void VeriFor::Accept(VeriVisitor &visitor) { visitor.VisitFor(*this); }
void VeriWhile::Accept(VeriVisitor &visitor) { visitor.VisitWhile(*this); }
void VeriRepeat::Accept(VeriVisitor &visitor) { visitor.VisitRepeat(*this); }
void VeriForever::Accept(VeriVisitor &visitor) { visitor.VisitForever(*this); }
void VeriLoop::Accept(VeriVisitor &visitor) { visitor.VisitLoop(*this); }
void VeriCaseStatement::Accept(VeriVisitor &visitor) { visitor.VisitCaseStatement(*this); }
void VeriConditionalStatement::Accept(VeriVisitor &visitor) { visitor.VisitConditionalStatement(*this); }
void VeriEventControlStatement::Accept(VeriVisitor &visitor) { visitor.VisitEventControlStatement(*this); }
void VeriDelayControlStatement::Accept(VeriVisitor &visitor) { visitor.VisitDelayControlStatement(*this); }
void VeriSystemTaskEnable::Accept(VeriVisitor &visitor) { visitor.VisitSystemTaskEnable(*this); }
void VeriTaskEnable::Accept(VeriVisitor &visitor) { visitor.VisitTaskEnable(*this); }
void VeriRelease::Accept(VeriVisitor &visitor) { visitor.VisitRelease(*this); }
void VeriForce::Accept(VeriVisitor &visitor) { visitor.VisitForce(*this); }
void VeriDeAssign::Accept(VeriVisitor &visitor) { visitor.VisitDeAssign(*this); }
void VeriAssign::Accept(VeriVisitor &visitor) { visitor.VisitAssign(*this); }
void VeriGenVarAssign::Accept(VeriVisitor &visitor) { visitor.VisitGenVarAssign(*this); }
void VeriNonBlockingAssign::Accept(VeriVisitor &visitor) { visitor.VisitNonBlockingAssign(*this); }
void VeriBlockingAssign::Accept(VeriVisitor &visitor) { visitor.VisitBlockingAssign(*this); }
void VeriNullStatement::Accept(VeriVisitor &visitor) { visitor.VisitNullStatement(*this); }
// The Accept of a base class runs only for a node whose own class does not override it. The more
// specific statement classes above have their own, so VisitStatement is reached for them through
// the forwarding calls in their Visit methods and not from here.
void VeriStatement::Accept(VeriVisitor &visitor) { visitor.VisitStatement(*this); }
void VeriPulseControl::Accept(VeriVisitor &visitor) { visitor.VisitPulseControl(*this); }
void VeriTable::Accept(VeriVisitor &visitor) { visitor.VisitTable(*this); }
void VeriGenerateBlock::Accept(VeriVisitor &visitor) { visitor.VisitGenerateBlock(*this); }
void VeriGenerateFor::Accept(VeriVisitor &visitor) { visitor.VisitGenerateFor(*this); }
void VeriGenerateCase::Accept(VeriVisitor &visitor) { visitor.VisitGenerateCase(*this); }
void VeriGenerateConditional::Accept(VeriVisitor &visitor) { visitor.VisitGenerateConditional(*this); }
void VeriGenerateConstruct::Accept(VeriVisitor &visitor) { visitor.VisitGenerateConstruct(*this); }
void VeriAlwaysConstruct::Accept(VeriVisitor &visitor) { visitor.VisitAlwaysConstruct(*this); }
void VeriInitialConstruct::Accept(VeriVisitor &visitor) { visitor.VisitInitialConstruct(*this); }
void VeriSystemTimingCheck::Accept(VeriVisitor &visitor) { visitor.VisitSystemTimingCheck(*this); }
void VeriPathDecl::Accept(VeriVisitor &visitor) { visitor.VisitPathDecl(*this); }
void VeriSpecifyBlock::Accept(VeriVisitor &visitor) { visitor.VisitSpecifyBlock(*this); }
void VeriModuleInstantiation::Accept(VeriVisitor &visitor) { visitor.VisitModuleInstantiation(*this); }
void VeriGateInstantiation::Accept(VeriVisitor &visitor) { visitor.VisitGateInstantiation(*this); }
void VeriContinuousAssign::Accept(VeriVisitor &visitor) { visitor.VisitContinuousAssign(*this); }
void VeriDefParam::Accept(VeriVisitor &visitor) { visitor.VisitDefParam(*this); }
void VeriTaskDecl::Accept(VeriVisitor &visitor) { visitor.VisitTaskDecl(*this); }
void VeriFunctionDecl::Accept(VeriVisitor &visitor) { visitor.VisitFunctionDecl(*this); }
void VeriNetDecl::Accept(VeriVisitor &visitor) { visitor.VisitNetDecl(*this); }
void VeriDataDecl::Accept(VeriVisitor &visitor) { visitor.VisitDataDecl(*this); }
void VeriModuleItem::Accept(VeriVisitor &visitor) { visitor.VisitModuleItem(*this); }
void VeriUseClause::Accept(VeriVisitor &visitor) { visitor.VisitUseClause(*this); }
void VeriDefaultConfig::Accept(VeriVisitor &visitor) { visitor.VisitDefaultConfig(*this); }
void VeriCellConfig::Accept(VeriVisitor &visitor) { visitor.VisitCellConfig(*this); }
void VeriInstanceConfig::Accept(VeriVisitor &visitor) { visitor.VisitInstanceConfig(*this); }
void VeriConfigRule::Accept(VeriVisitor &visitor) { visitor.VisitConfigRule(*this); }
void VeriDelayOrEventControl::Accept(VeriVisitor &visitor) { visitor.VisitDelayOrEventControl(*this); }
void VeriPath::Accept(VeriVisitor &visitor) { visitor.VisitPath(*this); }
void VeriGenerateCaseItem::Accept(VeriVisitor &visitor) { visitor.VisitGenerateCaseItem(*this); }
void VeriCaseItem::Accept(VeriVisitor &visitor) { visitor.VisitCaseItem(*this); }
void VeriDefParamAssign::Accept(VeriVisitor &visitor) { visitor.VisitDefParamAssign(*this); }
void VeriNetRegAssign::Accept(VeriVisitor &visitor) { visitor.VisitNetRegAssign(*this); }
void VeriStrength::Accept(VeriVisitor &visitor) { visitor.VisitStrength(*this); }
void VeriRange::Accept(VeriVisitor &visitor) { visitor.VisitRange(*this); }
void VeriBlockId::Accept(VeriVisitor &visitor) { visitor.VisitBlockId(*this); }
void VeriParamId::Accept(VeriVisitor &visitor) { visitor.VisitParamId(*this); }
void VeriGenVarId::Accept(VeriVisitor &visitor) { visitor.VisitGenVarId(*this); }
void VeriFunctionId::Accept(VeriVisitor &visitor) { visitor.VisitFunctionId(*this); }
void VeriTaskId::Accept(VeriVisitor &visitor) { visitor.VisitTaskId(*this); }
void VeriConfigurationId::Accept(VeriVisitor &visitor) { visitor.VisitConfigurationId(*this); }
void VeriUdpId::Accept(VeriVisitor &visitor) { visitor.VisitUdpId(*this); }
void VeriModuleId::Accept(VeriVisitor &visitor) { visitor.VisitModuleId(*this); }
void VeriInstId::Accept(VeriVisitor &visitor) { visitor.VisitInstId(*this); }
void VeriVariable::Accept(VeriVisitor &visitor) { visitor.VisitVariable(*this); }
void VeriIdDef::Accept(VeriVisitor &visitor) { visitor.VisitIdDef(*this); }
void VeriPathPulseVal::Accept(VeriVisitor &visitor) { visitor.VisitPathPulseVal(*this); }
void VeriNetDataType::Accept(VeriVisitor &visitor) { visitor.VisitNetDataType(*this); }
void VeriDataType::Accept(VeriVisitor &visitor) { visitor.VisitDataType(*this); }
void VeriTimingCheckEvent::Accept(VeriVisitor &visitor) { visitor.VisitTimingCheckEvent(*this); }
void VeriAnsiPortDecl::Accept(VeriVisitor &visitor) { visitor.VisitAnsiPortDecl(*this); }
void VeriPortOpen::Accept(VeriVisitor &visitor) { visitor.VisitPortOpen(*this); }
void VeriPortConnect::Accept(VeriVisitor &visitor) { visitor.VisitPortConnect(*this); }
void VeriEventExpression::Accept(VeriVisitor &visitor) { visitor.VisitEventExpression(*this); }
void VeriQuestionColon::Accept(VeriVisitor &visitor) { visitor.VisitQuestionColon(*this); }
void VeriBinaryOperator::Accept(VeriVisitor &visitor) { visitor.VisitBinaryOperator(*this); }
void VeriUnaryOperator::Accept(VeriVisitor &visitor) { visitor.VisitUnaryOperator(*this); }
void VeriMinTypMaxExpr::Accept(VeriVisitor &visitor) { visitor.VisitMinTypMaxExpr(*this); }
void VeriSystemFunctionCall::Accept(VeriVisitor &visitor) { visitor.VisitSystemFunctionCall(*this); }
void VeriFunctionCall::Accept(VeriVisitor &visitor) { visitor.VisitFunctionCall(*this); }
void VeriMultiConcat::Accept(VeriVisitor &visitor) { visitor.VisitMultiConcat(*this); }
void VeriConcat::Accept(VeriVisitor &visitor) { visitor.VisitConcat(*this); }
void VeriIndexedMemoryId::Accept(VeriVisitor &visitor) { visitor.VisitIndexedMemoryId(*this); }
void VeriSelectedName::Accept(VeriVisitor &visitor) { visitor.VisitSelectedName(*this); }
void VeriIndexedId::Accept(VeriVisitor &visitor) { visitor.VisitIndexedId(*this); }
void VeriIdRef::Accept(VeriVisitor &visitor) { visitor.VisitIdRef(*this); }
void VeriName::Accept(VeriVisitor &visitor) { visitor.VisitName(*this); }
void VeriExpression::Accept(VeriVisitor &visitor) { visitor.VisitExpression(*this); }
void VeriModule::Accept(VeriVisitor &visitor) { visitor.VisitModule(*this); }
void VeriPrimitive::Accept(VeriVisitor &visitor) { visitor.VisitPrimitive(*this); }
void VeriConfiguration::Accept(VeriVisitor &visitor) { visitor.VisitConfiguration(*this); }
void VeriAttributeInstance::Accept(VeriVisitor &visitor) { visitor.VisitAttributeInstance(*this); }
void VeriAttributeSpec::Accept(VeriVisitor &visitor) { visitor.VisitAttributeSpec(*this); }

// ---- Traversal ----

void VeriVisitor::TraverseNode(VeriTreeNode *node)
{
    // Null is accepted here so that the Visit methods can pass optional children without testing
    // them. An absent else statement, strength or data type is simply skipped, with no Visit and
    // no hook call.
    if (!node) return;
    // The level object must be a named local: it lives until this function returns and so spans
    // the visit of the node and of its whole subtree. A temporary would be destroyed before Accept
    // runs.
    VeriWalkLevel level(node);
    // When the level reports that it was not entered, the node is left out together with
    // everything below it. The inner links of a chain that VisitBinaryOperator,
    // VisitSequenceConcat or VisitConditionalStatement walks in a loop do not pass through this
    // test; only the operands and statements hanging off the chain do.
    if (level.Entered()) node->Accept(*this);
}

void VeriVisitor::TraverseMap(const Map *map)
{
    // An absent map counts as an empty one, which matches the treatment of null in TraverseNode
    // and TraverseArray.
    if (!map) return;
    MapIterator iter;
    // The loop ends when the iterator returns no item. Only the values are handed on, not the
    // keys, and the cast is unchecked, so this may be used only on maps whose values are tree
    // nodes. The visiting order is whatever order the iterator yields.
    for (iter.First(map); MapItem *item = iter.Item(); iter.Next()) TraverseNode((VeriTreeNode *)item->Value());
}

void VeriVisitor::TraverseArray(const Array *array)
{
    // Optional lists are passed here as they are, so a declaration without ports or a call without
    // arguments needs no test in its Visit method.
    if (!array) return;
    // Elements are visited in index order and null elements are skipped by TraverseNode. Size is
    // read again on each pass, so elements that an override appends to the same array during the
    // walk are visited too. As in TraverseMap the cast is unchecked: the array must hold tree
    // nodes.
    for (unsigned i = 0; i < array->Size(); i++) TraverseNode((VeriTreeNode *)array->At(i));
}

// ---- Node facts ----

void VeriVisitor::GetNodeFacts(const VeriTreeNode &node, const char **name, unsigned *token, char **literal)
{
    *name = nullptr;
    *token = node.OperType();
    *literal = nullptr;
    // The outputs already hold their fallback values at this point: no name, the operator type as
    // token, no literal. A node that matches none of the branches below, such as a VeriStrength,
    // is reported with just these. The pointer form of dynamic_cast is needed because it yields
    // null on a mismatch, where the reference form would throw.
    if (const VeriIdDef *id = dynamic_cast<const VeriIdDef *>(&node)) {
        *name = id->Name();
        // Identifiers leave early, so their token stays whatever OperType returned; none of the
        // later fallbacks for keyword, edge or type is tried for them.
        return;
    }
    // Expressions carry their facts in different places depending on the class, so this branch
    // works by fallback: the first source that gives a value wins and the later ones are not
    // asked.
    if (const VeriExpression *expr = dynamic_cast<const VeriExpression *>(&node)) {
        // Constants are tested before the names and tokens because their text is the useful fact.
        // This is the only branch that sets the literal, so a caller can tell a constant by a
        // literal that is not null.
        if (dynamic_cast<const VeriConst *>(expr)) {
            *literal = expr->ToString();
            // The early return leaves the name null and the token at OperType. Without it a
            // constant would go on to the suffix and keyword lookups meant for names and
            // operators.
            return;
        }
        // Names the node holds itself (not those of its operands or prefix).
        if (expr->IsIdRef() || dynamic_cast<const VeriSystemFunctionCall *>(expr)) *name = expr->GetName();
        else if (!(*name = expr->GetSuffix())) *name = expr->GetPortRefName();
        // The order of these steps decides the reported token. A nonzero operator type is kept;
        // otherwise the keyword is tried, then the edge, then the type. An event expression with
        // no operator type and no keyword token, for example, is reported by its edge if it has
        // one.
        if (!*token) *token = expr->GetKeywordToken();
        if (!*token) *token = expr->GetEdge();
        if (!*token) *token = expr->GetType();
        // The direction is the last resort and applies to ANSI port declarations only. The
        // IsAnsiPortDecl test has to stay in front of the static_cast, which does no check of its
        // own.
        if (!*token && expr->IsAnsiPortDecl()) *token = static_cast<const VeriAnsiPortDecl *>(expr)->GetDir();
        return;
    }
    // An attribute specification has a name but none of the token fallbacks. Its value is not
    // reported here, since it is a child node that VisitAttributeSpec walks.
    if (const VeriAttributeSpec *spec = dynamic_cast<const VeriAttributeSpec *>(&node)) {
        *name = spec->Name();
        return;
    }
    // Statements come through this branch as well, because VeriStatement is derived from
    // VeriModuleItem. That is why the system task test below can start from the item pointer.
    if (const VeriModuleItem *item = dynamic_cast<const VeriModuleItem *>(&node)) {
        // The same first-nonzero rule as for expressions: operator type, keyword, declaration type
        // and last the kind of always construct. Changing the order changes the token of items
        // that answer more than one of these calls.
        if (!*token) *token = item->GetKeyword();
        if (!*token) *token = item->GetDeclType();
        if (!*token) *token = item->GetAlwaysKind();
        // Only items that hold a name as plain text are given one here. Where the name is a child
        // node, as in VisitTaskEnable or VisitModuleInstantiation, the name output stays null and
        // the child reports it when it is visited in its turn.
        if (const VeriSystemTaskEnable *task = dynamic_cast<const VeriSystemTaskEnable *>(item)) *name = task->GetName();
        else if (const VeriSystemTimingCheck *check = dynamic_cast<const VeriSystemTimingCheck *>(item)) *name = check->GetTaskName();
        else if (item->IsBindDirective()) *name = item->GetBindTargetName();
        return;
    }
}

// ---- Default walks ----

unsigned VeriVisitor::WalksOperatorChainsByDefault()
{
    // The reference object is built on the first call and then shared by all later ones. It has to
    // be a plain VeriVisitor, because its operations are the defaults that the current visitor is
    // measured against.
    static VeriVisitor plain;
    // TraverseNode and VisitBinaryOperator are the two operations that the loop in
    // VisitBinaryOperator bypasses for the inner links, so these are the ones that must be
    // unchanged. An override of VisitExpression or of the hooks does not matter, since the loop
    // still calls those for each link.
    return KeepsDefaultOperations<VeriVisitor>(this, plain, &VeriVisitor::TraverseNode, &VeriVisitor::VisitBinaryOperator);
}

unsigned VeriVisitor::WalksElseChainsByDefault()
{
    // This is a separate object from the one in WalksOperatorChainsByDefault; each function keeps
    // its own static instance for the comparison.
    static VeriVisitor plain;
    // The check is kept apart from the operator check so that a visitor may override
    // VisitBinaryOperator and still have its else-if chains walked in a loop, and the other way
    // round. Overriding TraverseNode turns off both loops.
    return KeepsDefaultOperations<VeriVisitor>(this, plain, &VeriVisitor::TraverseNode,
                                               &VeriVisitor::VisitConditionalStatement);
}

// A left-deep chain (a + b + c ...) holds one plain binary operator per term in its left
// operands. With the default operations the chain is walked in a loop: down the left spine
// the base visits and the PreVisitChildren hook of each link, then the leftmost operand,
// then back up the right operand and the PostVisitChildren hook of each link, which is the
// order of the recursive walk. A visitor that overrides either operation is walked
// recursively so that it sees every link through its override.
void VeriVisitor::VisitBinaryOperator(VeriBinaryOperator &node)
{
    // The left operand is fetched before the test because it decides the path. It may be null, in
    // which case the recursive path below handles the node.
    VeriExpression *left = node.GetLeft();
    // The class identifier is compared for an exact match and not for descent. A
    // VeriSequenceConcat is also a VeriBinaryOperator, but it has its own Visit with an extra
    // child, so it must not be taken for a plain link. The override check stands last because it
    // is needed only when a chain has really been found.
    if (!left || left->GetClassId() != ID_VeriBinaryOperator || !WalksOperatorChainsByDefault()) {
        // This is the plain recursive walk, and it defines the order that the loop below must
        // reproduce: base visit, opening hook, left, right, closing hook. A change here has to be
        // made in the loop too.
        VisitExpression(node);
        PreVisitChildren(&node);
        TraverseNode(left);
        TraverseNode(node.GetRight());
        PostVisitChildren(&node);
        return;
    }
    // The spine holds borrowed pointers to the links, outermost first. They are used again on the
    // way back up, so an override called in between must not delete a link of the chain.
    Array spine(64);
    VeriBinaryOperator *link = &node;
    // For a + b + c the outer link is (a + b) + c and the inner one a + b. The loop visits the
    // outer link, then the inner one, and stops at a, leaving two links on the spine. As the test
    // above has already found one link below the node, the spine has at least two entries when the
    // loop ends.
    for (;;) {
        // VisitExpression is called directly because that is what the recursive walk of a link
        // does first. It also walks the attributes of the link, so these come before its operands
        // here as well.
        VisitExpression(*link);
        PreVisitChildren(link);
        spine.InsertLast(link);
        left = link->GetLeft();
        // The same test as on entry, without the override check, since the visitor cannot change
        // its class during the walk. The exact match is also what makes the static_cast below
        // valid.
        if (!left || left->GetClassId() != ID_VeriBinaryOperator) break;
        link = static_cast<VeriBinaryOperator *>(left);
    }
    // The leftmost operand is null or something other than a plain binary operator. It goes
    // through TraverseNode and so gets its own Visit by Accept, even when it is of a class derived
    // from VeriBinaryOperator.
    TraverseNode(left);
    // Counting down with the decrement inside the test lets an unsigned index reach 0 and stop
    // there. With a spine of two, i takes the values 1 and 0. For a + b + c that gives b, the
    // closing hook of a + b, then c and the closing hook of the outer link.
    for (unsigned i = spine.Size(); i-- > 0;) {
        // The pointer is cast back to the same type that was inserted above. Keep the two in step,
        // because the array does not remember the type.
        link = (VeriBinaryOperator *)spine.At(i);
        // A right operand that is itself a chain, as in a + (b + c + d), enters
        // VisitBinaryOperator afresh and gets a spine of its own. Nesting on the right therefore
        // still costs recursion depth.
        TraverseNode(link->GetRight());
        PostVisitChildren(link);
    }
}

// The chain of base visits of each node ends here, before its attributes and children are walked.
// With the other defaults in place an override receives each visited node once, which makes this
// the place for work that applies to all node kinds.
void VeriVisitor::VisitTreeNode(VeriTreeNode & /*node*/) {}

// This shows the common form of a Visit. The visit of the base class comes first and walks what
// the base class owns; then the class walks its own children between one pair of hooks. An
// override that does not call this default cuts off the children and their hooks, and one that
// wants the usual walk has to call it explicitly.
void VeriVisitor::VisitAmsDisciplineAttr(VeriAmsDisciplineAttr &node)
{
    VisitAmsDisciplineItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetAttributeName());
    TraverseNode(node.GetAttributeValue());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitAmsNatureAttr(VeriAmsNatureAttr &node)
{
    VisitTreeNode(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetName());
    TraverseNode(node.GetValue());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitDisciplinedType(VeriDisciplinedType &node)
{
    VisitDataType(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetDisciplineName());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitAmsParamsetStmt(VeriAmsParamsetStmt &node)
{
    VisitStatement(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetValue());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitAmsIndirectBranchAssign(VeriAmsIndirectBranchAssign &node)
{
    VisitStatement(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetTarget());
    TraverseNode(node.GetEquation());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitAmsBranchContribution(VeriAmsBranchContribution &node)
{
    VisitStatement(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetTarget());
    TraverseNode(node.GetValue());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitAmsAliasParamDecl(VeriAmsAliasParamDecl &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetId());
    TraverseNode(node.GetTarget());
    PostVisitChildren(&node);
}

// The walk of a module runs first, so the identifier, ports and items of the paramset are seen
// before its target name and statements. The hooks open and close three times for this node: for
// the attributes, for the module parts and for the parts added here.
void VeriVisitor::VisitAmsParamSet(VeriAmsParamSet &node)
{
    VisitModule(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetTargetName());
    TraverseArray(node.GetParamsetStatements());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitAmsConnectRule(VeriAmsConnectRule &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetId());
    TraverseArray(node.GetItems());
    PostVisitChildren(&node);
}

// The class adds no children to those of a module, so it also adds no hook pair. The separate
// method lets a visitor single out connect modules while others treat them as modules.
void VeriVisitor::VisitAmsConnectModule(VeriAmsConnectModule &node)
{
    VisitModule(node);
}

void VeriVisitor::VisitAmsAnalogBlock(VeriAmsAnalogBlock &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetStatement());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitAmsBranchDecl(VeriAmsBranchDecl &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetBranchTerminals());
    TraverseArray(node.GetIds());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitAmsDiscipline(VeriAmsDiscipline &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetId());
    TraverseArray(node.GetDisciplineItems());
    PostVisitChildren(&node);
}

// The parent is walked as a child of this node, after the identifier and before the attributes. It
// is null-tolerant like the other children, so a nature without a parent needs no special case.
void VeriVisitor::VisitAmsNature(VeriAmsNature &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetId());
    TraverseNode(node.GetParent());
    TraverseArray(node.GetNatureAttributes());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitAmsConnectResolution(VeriAmsConnectResolution &node)
{
    VisitAmsConnectRuleItem(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetDisciplines());
    TraverseNode(node.GetResolved());
    PostVisitChildren(&node);
}

// The walk order is module name, parameter overrides and then the two disciplines, either of which
// may be absent. An override that relates the disciplines to each other should read them from the
// node and not count visits.
void VeriVisitor::VisitAmsConnectInsertion(VeriAmsConnectInsertion &node)
{
    VisitAmsConnectRuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetModuleName());
    TraverseArray(node.GetParamOverrides());
    TraverseNode(node.GetFirstDiscipline());
    TraverseNode(node.GetSecondDiscipline());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitAmsConnectRuleItem(VeriAmsConnectRuleItem &node)
{
    VisitTreeNode(node);
}

void VeriVisitor::VisitAmsAttributeOverride(VeriAmsAttributeOverride &node)
{
    VisitAmsDisciplineItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetAttributeName());
    TraverseNode(node.GetAttributeValue());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitAmsDomainBinding(VeriAmsDomainBinding &node)
{
    VisitAmsDisciplineItem(node);
}

void VeriVisitor::VisitAmsNatureBinding(VeriAmsNatureBinding &node)
{
    VisitAmsDisciplineItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetBoundNature());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitAmsDisciplineItem(VeriAmsDisciplineItem &node)
{
    VisitTreeNode(node);
}

void VeriVisitor::VisitAmsRangeConstraint(VeriAmsRangeConstraint &node)
{
    VisitTreeNode(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetLow());
    TraverseNode(node.GetHigh());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitAmsParamsetId(VeriAmsParamsetId &node)
{
    VisitIdDef(node);
}

void VeriVisitor::VisitAmsConnectRuleId(VeriAmsConnectRuleId &node)
{
    VisitIdDef(node);
}

void VeriVisitor::VisitAmsConnectModuleId(VeriAmsConnectModuleId &node)
{
    VisitIdDef(node);
}

// Branch identifiers are walked as variables, so an initial value and dimensions are included. An
// override of VisitVariable sees them along with coverage points, bins, named ports, types and
// functions, all of which forward to it.
void VeriVisitor::VisitAmsBranchId(VeriAmsBranchId &node)
{
    VisitVariable(node);
}

void VeriVisitor::VisitAmsDisciplineId(VeriAmsDisciplineId &node)
{
    VisitIdDef(node);
}

void VeriVisitor::VisitAmsNatureId(VeriAmsNatureId &node)
{
    VisitIdDef(node);
}

void VeriVisitor::VisitAmsInf(VeriAmsInf &node)
{
    VisitExpression(node);
}

void VeriVisitor::VisitAmsAnalogEventExpr(VeriAmsAnalogEventExpr &node)
{
    VisitExpression(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetArgs());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitAmsBuiltInFuncCall(VeriAmsBuiltInFuncCall &node)
{
    VisitExpression(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetArgs());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitPrototypeId(VeriPrototypeId &node)
{
    VisitIdDef(node);
}

void VeriVisitor::VisitCoverageSpecId(VeriCoverageSpecId &node)
{
    VisitVariable(node);
}

void VeriVisitor::VisitPatternId(VeriPatternId &node)
{
    VisitIdDef(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetDataTypeOrValue());
    TraverseNode(node.GetDimensions());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitLabelId(VeriLabelId &node)
{
    VisitBlockId(node);
}

void VeriVisitor::VisitExternForkjoinTaskId(VeriExternForkjoinTaskId &node)
{
    VisitTaskId(node);
}

// A DPI declaration takes the whole task walk, including the declaration and statement lists.
// Lists that are absent or empty contribute nothing.
void VeriVisitor::VisitDPITaskDecl(VeriDPITaskDecl &node)
{
    VisitTaskDecl(node);
}

void VeriVisitor::VisitDPIFunctionDecl(VeriDPIFunctionDecl &node)
{
    VisitFunctionDecl(node);
}

void VeriVisitor::VisitIndexedExpr(VeriIndexedExpr &node)
{
    VisitExpression(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetPrefixExpression());
    TraverseNode(node.GetDimensions());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitCaseOperatorItem(VeriCaseOperatorItem &node)
{
    VisitTreeNode(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetConditions());
    TraverseNode(node.GetPropertyExpr());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitCaseOperator(VeriCaseOperator &node)
{
    VisitExpression(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetCondition());
    TraverseArray(node.GetCaseItems());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitLetId(VeriLetId &node)
{
    VisitIdDef(node);
}

void VeriVisitor::VisitBinsId(VeriBinsId &node)
{
    VisitVariable(node);
}

void VeriVisitor::VisitSeqPropertyFormal(VeriSeqPropertyFormal &node)
{
    VisitVariable(node);
}

void VeriVisitor::VisitCovgOptionId(VeriCovgOptionId &node)
{
    VisitIdDef(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetDataTypeOrValue());
    PostVisitChildren(&node);
}

// The expressions of a braced constraint set are walked in their list order as children of this
// one node, so the hook pair here marks where the set begins and ends.
void VeriVisitor::VisitConstraintSet(VeriConstraintSet &node)
{
    VisitExpression(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetExpressions());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitPatternMatch(VeriPatternMatch &node)
{
    VisitExpression(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetLeft());
    TraverseNode(node.GetRight());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitNamedPort(VeriNamedPort &node)
{
    VisitVariable(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetNamedPortItem());
    PostVisitChildren(&node);
}

// The prefix is walked by VisitSelectedName, then come the parameter values and last the trailing
// name, which follows the order in which a scoped name is written. The prefix has its own hook
// pair, separate from the pair that encloses the two parts added here.
void VeriVisitor::VisitScopeName(VeriScopeName &node)
{
    VisitSelectedName(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetParamValues());
    TraverseNode(node.GetTrailingName());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitExportDecl(VeriExportDecl &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetItems());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitDefaultDisableIff(VeriDefaultDisableIff &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetExpression());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitLetDecl(VeriLetDecl &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetId());
    TraverseArray(node.GetPortDecls());
    TraverseNode(node.GetExpression());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitImportDecl(VeriImportDecl &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetItems());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitTypeOperator(VeriTypeOperator &node)
{
    VisitDataType(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetArg());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitSelectCondition(VeriSelectCondition &node)
{
    VisitExpression(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetBinsExpr());
    TraverseArray(node.GetValueRanges());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitTransRangeList(VeriTransRangeList &node)
{
    VisitExpression(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetValues());
    TraverseNode(node.GetRepetition());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitTransSet(VeriTransSet &node)
{
    VisitExpression(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetRangeLists());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitSelectBinValue(VeriSelectBinValue &node)
{
    VisitBinValue(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetSelectExpr());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitDefaultBinValue(VeriDefaultBinValue &node)
{
    VisitBinValue(node);
}

void VeriVisitor::VisitTransBinValue(VeriTransBinValue &node)
{
    VisitBinValue(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetTransitions());
    PostVisitChildren(&node);
}

// VisitBinValue runs first and walks the iff guard, so the guard is seen before the ranges
// although it is written after them. For bins b = {[1:3]} iff (en) the walk reaches en first and
// the range 1 to 3 afterwards.
void VeriVisitor::VisitOpenRangeBinValue(VeriOpenRangeBinValue &node)
{
    VisitBinValue(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetValueRanges());
    TraverseNode(node.GetBinTrailingExpression());
    TraverseNode(node.GetWithExpression());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitBinValue(VeriBinValue &node)
{
    VisitExpression(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetIffExpr());
    PostVisitChildren(&node);
}

// Only the identifier is walked at this level. VisitBinsId forwards to VisitVariable, so what
// hangs off the identifier as initial value or dimensions is reached there and not through the
// declaration.
void VeriVisitor::VisitBinDecl(VeriBinDecl &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetId());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitCoverageSpec(VeriCoverageSpec &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetId());
    TraverseNode(node.GetDataType());
    TraverseArray(node.GetPointList());
    TraverseNode(node.GetIffExpr());
    TraverseArray(node.GetBins());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitCoverageOption(VeriCoverageOption &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetOption());
    TraverseNode(node.GetValue());
    PostVisitChildren(&node);
}

// The sampling event and the sample function are optional and are skipped when null. The items
// come last, so the identifier and the formal ports are known to a visitor before it meets the
// coverage points that use them.
void VeriVisitor::VisitCovergroup(VeriCovergroup &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetId());
    TraverseArray(node.GetPortDecls());
    TraverseNode(node.GetCovergroupEvent());
    TraverseNode(node.GetSampleFunction());
    TraverseArray(node.GetItems());
    PostVisitChildren(&node);
}

// VisitWithStmt walks the left side of the with clause first. The identifier list and the
// constraint block then follow in a hook pair of their own, in the same order as in
// VisitInlineConstraint for the expression form.
void VeriVisitor::VisitInlineConstraintStmt(VeriInlineConstraintStmt &node)
{
    VisitWithStmt(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetIdList());
    TraverseArray(node.GetConstraintBlock());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitArrayMethodCall(VeriArrayMethodCall &node)
{
    VisitWithStmt(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetArrayMethodWith());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitWithStmt(VeriWithStmt &node)
{
    VisitStatement(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetWithLeft());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitInlineConstraint(VeriInlineConstraint &node)
{
    VisitWith(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetIdList());
    TraverseArray(node.GetConstraintBlock());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitWithExpr(VeriWithExpr &node)
{
    VisitWith(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetRight());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitWith(VeriWith &node)
{
    VisitExpression(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetLeft());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitProductionId(VeriProductionId &node)
{
    VisitIdDef(node);
}

// The walk has a fixed order for all forms of a production item, and parts that a given form lacks
// are null or empty. A visitor cannot tell the form from the sequence of visits alone and has to
// query the node.
void VeriVisitor::VisitProductionItem(VeriProductionItem &node)
{
    VisitTreeNode(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetRandJoinExpr());
    TraverseArray(node.GetItems());
    TraverseNode(node.GetWeight());
    TraverseNode(node.GetCodeBlock());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitProduction(VeriProduction &node)
{
    VisitTreeNode(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetDataType());
    TraverseNode(node.GetId());
    TraverseArray(node.GetPorts());
    TraverseArray(node.GetItems());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitCodeBlock(VeriCodeBlock &node)
{
    VisitStatement(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetDeclItems());
    TraverseArray(node.GetStatements());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitRandsequence(VeriRandsequence &node)
{
    VisitStatement(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetStartProduction());
    TraverseArray(node.GetProductions());
    PostVisitChildren(&node);
}

// The data type and the identifiers are walked by VisitDataDecl before the two directions. A
// visitor that needs the direction while it handles an identifier must fetch it from the
// declaration itself.
void VeriVisitor::VisitClockingSigDecl(VeriClockingSigDecl &node)
{
    VisitDataDecl(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetDirection());
    TraverseNode(node.GetOutputDirection());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitClockingDirection(VeriClockingDirection &node)
{
    VisitTreeNode(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetControl());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitClockingId(VeriClockingId &node)
{
    VisitVariable(node);
}

void VeriVisitor::VisitTaggedUnion(VeriTaggedUnion &node)
{
    VisitExpression(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetMember());
    TraverseNode(node.GetExpr());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitDotName(VeriDotName &node)
{
    VisitExpression(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetPortName());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitCondPredicate(VeriCondPredicate &node)
{
    VisitExpression(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetLeft());
    TraverseNode(node.GetRight());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitWaitOrder(VeriWaitOrder &node)
{
    VisitStatement(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetEvents());
    TraverseNode(node.GetThenStatement());
    TraverseNode(node.GetElseStatement());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitForeach(VeriForeach &node)
{
    VisitLoop(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetArrayName());
    TraverseArray(node.GetLoopIndexes());
    TraverseNode(node.GetStatement());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitTimeUnit(VeriTimeUnit &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetTimeLiteral());
    TraverseNode(node.GetTimePrecisionLiteral());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitNetAlias(VeriNetAlias &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetLeft());
    TraverseArray(node.GetMembers());
    PostVisitChildren(&node);
}

// The elements are walked by VisitConcat before the slice size, which is the reverse of the
// source. For {<<8{a, b}} the order is a, b and then 8.
void VeriVisitor::VisitStreamingConcat(VeriStreamingConcat &node)
{
    VisitConcat(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetSliceSize());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitForeachOperator(VeriForeachOperator &node)
{
    VisitExpression(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetArrayName());
    TraverseArray(node.GetLoopIndexes());
    TraverseNode(node.GetConstraint());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitOperatorBinding(VeriOperatorBinding &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetId());
    TraverseNode(node.GetDataType());
    TraverseNode(node.GetFunctionName());
    TraverseArray(node.GetFormalTypes());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitOperatorId(VeriOperatorId &node)
{
    VisitIdDef(node);
}

void VeriVisitor::VisitTimeLiteral(VeriTimeLiteral &node)
{
    VisitConst(node);
}

// The base visit gives the repeat count and the elements, and the target type comes last although
// it is written in front. A type prefix is optional, so the extra hook pair may enclose nothing.
void VeriVisitor::VisitMultiAssignmentPattern(VeriMultiAssignmentPattern &node)
{
    VisitMultiConcat(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetTargetType());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitAssignmentPattern(VeriAssignmentPattern &node)
{
    VisitConcat(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetTargetType());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitDollar(VeriDollar &node)
{
    VisitExpression(node);
}

void VeriVisitor::VisitNull(VeriNull &node)
{
    VisitExpression(node);
}

void VeriVisitor::VisitModportId(VeriModportId &node)
{
    VisitIdDef(node);
}

void VeriVisitor::VisitTypeId(VeriTypeId &node)
{
    VisitVariable(node);
}

void VeriVisitor::VisitCheckerId(VeriCheckerId &node)
{
    VisitModuleId(node);
}

void VeriVisitor::VisitProgramId(VeriProgramId &node)
{
    VisitModuleId(node);
}

void VeriVisitor::VisitInterfaceId(VeriInterfaceId &node)
{
    VisitModuleId(node);
}

// The condition is walked before the body, as in VisitWhile, although a do loop is written and
// executed the other way round. A visitor that depends on execution order needs an override for
// this class.
void VeriVisitor::VisitDoWhile(VeriDoWhile &node)
{
    VisitLoop(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetCondition());
    TraverseNode(node.GetStatement());
    PostVisitChildren(&node);
}

// A break, a continue or a return without a value has no expression, and TraverseNode skips the
// null. The hook pair is called all the same, so the hooks alone do not show that there was a
// child.
void VeriVisitor::VisitJumpStatement(VeriJumpStatement &node)
{
    VisitStatement(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetExpression());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitAssertion(VeriAssertion &node)
{
    VisitStatement(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetPropertySpec());
    TraverseNode(node.GetThenStatement());
    TraverseNode(node.GetElseStatement());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitConcatItem(VeriConcatItem &node)
{
    VisitExpression(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetMemberLabel());
    TraverseNode(node.GetExpr());
    PostVisitChildren(&node);
}

// For new[8](old) the size 8 is walked before the argument old. A plain new has neither, and both
// calls then do nothing.
void VeriVisitor::VisitNew(VeriNew &node)
{
    VisitExpression(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetSizeExpression());
    TraverseArray(node.GetArguments());
    PostVisitChildren(&node);
}

// The target comes first, as in the source. It need not be a type name: for 8'(x) the width 8 is
// walked as the target and then x.
void VeriVisitor::VisitCast(VeriCast &node)
{
    VisitExpression(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetTargetType());
    TraverseNode(node.GetExpr());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitSolveBefore(VeriSolveBefore &node)
{
    VisitExpression(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetSolveList());
    TraverseArray(node.GetBeforeList());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitDistOperator(VeriDistOperator &node)
{
    VisitUnaryOperator(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetDistList());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitAssignInSequence(VeriAssignInSequence &node)
{
    VisitUnaryOperator(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetAssignments());
    PostVisitChildren(&node);
}

// The argument is walked by VisitUnaryOperator before the clocking event, although the event is
// written in front of the sequence. A visitor that has to know the clock while it is inside the
// sequence must read it from the node on entry.
void VeriVisitor::VisitClockedSequence(VeriClockedSequence &node)
{
    VisitUnaryOperator(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetClockingEvent());
    PostVisitChildren(&node);
}

namespace {

// 1 when the visitor's VisitSequenceConcat is the default one.
unsigned VisitsSequenceConcatByDefault(VeriVisitor *visitor)
{
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
    // The function type names the visitor as an explicit first parameter because a member function
    // converted to a plain function pointer receives its object that way. The type must match the
    // signature of VisitSequenceConcat.
    typedef void (*VisitFunction)(VeriVisitor *, VeriSequenceConcat &);
    // As in the two functions for the other chains, this object only supplies the default
    // operation for the comparison.
    static VeriVisitor plain;
    return (VisitFunction)(visitor->*(&VeriVisitor::VisitSequenceConcat)) ==
                   (VisitFunction)(plain.*(&VeriVisitor::VisitSequenceConcat))
               ? 1
               : 0;
#pragma GCC diagnostic pop
#else
    (void)visitor;
    // Without that extension the question is answered with no, which is the cautious answer:
    // sequence chains are then walked recursively in the same order, at the cost of one nested
    // walk per term.
    return 0;
#endif
}

} // namespace

// A left-deep sequence chain (a ##1 b ##1 c ...) holds one concatenation per term in its
// left operands. With the default operations it is walked in a loop in the order of the
// recursive walk: down the left spine the base visits and the first PreVisitChildren hook
// of each link, the leftmost operand, then back up per link the right operand, the hooks
// and the cycle delay.
void VeriVisitor::VisitSequenceConcat(VeriSequenceConcat &node)
{
    // The chain test looks at the left operand only, as in VisitBinaryOperator, because the
    // concatenations of a chain are nested on that side.
    VeriExpression *left = node.GetLeft();
    // The loop bypasses three operations for the inner links: TraverseNode, VisitBinaryOperator
    // and VisitSequenceConcat. The first check covers the first two and the second check the last,
    // so both have to pass before the loop may replace the recursion.
    if (!left || left->GetClassId() != ID_VeriSequenceConcat || !WalksOperatorChainsByDefault() ||
        !VisitsSequenceConcatByDefault(this)) {
        // If the left operand is a plain binary operator, this call may still use the loop of
        // VisitBinaryOperator for the part below. If it is a sequence concatenation, the class
        // test there fails and the recursion goes on through TraverseNode and Accept, back to the
        // VisitSequenceConcat of the visitor.
        VisitBinaryOperator(node);
        PreVisitChildren(&node);
        TraverseNode(node.GetCycleDelayRange());
        PostVisitChildren(&node);
        return;
    }
    // The links are stored as VeriSequenceConcat pointers and must be read back as that type. As
    // in the other chain walks they are borrowed and have to stay alive until the way back up is
    // done.
    Array spine(64);
    VeriSequenceConcat *link = &node;
    // On the way down only the first half of each link is opened. The cycle delays are left for
    // the way up, since the recursive walk reaches them only after both operands.
    for (;;) {
        VisitExpression(*link);
        PreVisitChildren(link);
        spine.InsertLast(link);
        left = link->GetLeft();
        if (!left || left->GetClassId() != ID_VeriSequenceConcat) break;
        link = static_cast<VeriSequenceConcat *>(left);
    }
    TraverseNode(left);
    for (unsigned i = spine.Size(); i-- > 0;) {
        link = (VeriSequenceConcat *)spine.At(i);
        // For a ##1 b ##1 c the way up gives b, the delay of the inner link, then c and the delay
        // of the outer link. A delay is thus seen after the operand that follows it in the source.
        TraverseNode(link->GetRight());
        // Closing and reopening the hooks here is deliberate. In the recursive walk the first pair
        // belongs to VisitBinaryOperator and encloses the operands, and the second belongs to
        // VisitSequenceConcat and encloses the delay. Merging them would make the hook calls
        // depend on which path was taken.
        PostVisitChildren(link);
        PreVisitChildren(link);
        TraverseNode(link->GetCycleDelayRange());
        PostVisitChildren(link);
    }
}

// The operator is walked as a conditional expression, with condition, then part and else part. An
// override of VisitQuestionColon therefore receives it too and may have to tell the two classes
// apart.
void VeriVisitor::VisitIfOperator(VeriIfOperator &node)
{
    VisitQuestionColon(node);
}

void VeriVisitor::VisitDotStar(VeriDotStar &node)
{
    VisitExpression(node);
}

void VeriVisitor::VisitEnum(VeriEnum &node)
{
    VisitDataType(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetEnumBaseType());
    TraverseArray(node.GetIds());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitStructUnion(VeriStructUnion &node)
{
    VisitDataType(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetDecls());
    PostVisitChildren(&node);
}

// Keywords used as names follow the path of an identifier reference, so an override of VisitIdRef
// sees them. GetNodeFacts can return their keyword token when OperType gives none.
void VeriVisitor::VisitKeyword(VeriKeyword &node)
{
    VisitIdRef(node);
}

void VeriVisitor::VisitTypeRef(VeriTypeRef &node)
{
    VisitDataType(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetTypeName());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitBuiltInMethodName(VeriBuiltInMethodName &node)
{
    VisitIdRef(node);
}

// Although it contains instances, this class is walked as a statement and does not pass through
// VisitModuleInstantiation. A visitor that collects instances has to cover both methods.
void VeriVisitor::VisitSequentialInstantiation(VeriSequentialInstantiation &node)
{
    VisitStatement(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetInstances());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitChecker(VeriChecker &node)
{
    VisitModule(node);
}

void VeriVisitor::VisitPackage(VeriPackage &node)
{
    VisitModule(node);
}

void VeriVisitor::VisitBindDirective(VeriBindDirective &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetTargetInstances());
    TraverseNode(node.GetInstantiation());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitConstraintDecl(VeriConstraintDecl &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetId());
    TraverseNode(node.GetName());
    TraverseArray(node.GetConstraintBlocks());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitClockingDecl(VeriClockingDecl &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetId());
    TraverseNode(node.GetClockingEvent());
    TraverseArray(node.GetClockingItems());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitModportDecl(VeriModportDecl &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetId());
    TraverseArray(node.GetModportPortDecls());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitModport(VeriModport &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetModportDecls());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitSequenceDecl(VeriSequenceDecl &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetId());
    TraverseArray(node.GetPortDecls());
    TraverseArray(node.GetDecls());
    TraverseNode(node.GetPropertySpec());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitPropertyDecl(VeriPropertyDecl &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetId());
    TraverseArray(node.GetPortDecls());
    TraverseArray(node.GetDecls());
    TraverseNode(node.GetPropertySpec());
    PostVisitChildren(&node);
}

// The base class name is walked before the parameter declarations, unlike the source. For class D
// #(int W = 8) extends B the order is D, B and then the declaration of W. A visitor that resolves
// names as it goes must allow for arguments of B that mention W before W has been visited.
void VeriVisitor::VisitClass(VeriClass &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetId());
    TraverseNode(node.GetBaseClassName());
    TraverseArray(node.GetParameterDecls());
    TraverseArray(node.GetInterfaceClasses());
    TraverseArray(node.GetItems());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitProgram(VeriProgram &node)
{
    VisitModule(node);
}

void VeriVisitor::VisitInterface(VeriInterface &node)
{
    VisitModule(node);
}

void VeriVisitor::VisitLibraryDecl(VeriLibraryDecl &node)
{
    VisitTreeNode(node);
}

void VeriVisitor::VisitRealVal(VeriRealVal &node)
{
    VisitConst(node);
}

void VeriVisitor::VisitIntVal(VeriIntVal &node)
{
    VisitConst(node);
}

void VeriVisitor::VisitConstVal(VeriConstVal &node)
{
    VisitConst(node);
}

// The integer, real, based and time constants all forward to this method, which adds no children.
// One override here covers all of them, and GetNodeFacts supplies their text.
void VeriVisitor::VisitConst(VeriConst &node)
{
    VisitExpression(node);
}

// The identifier comes first, then the declarations and then the statements, as in VisitSeqBlock,
// so names declared in the block are visited before the statements that use them. An unnamed block
// has no identifier to walk.
void VeriVisitor::VisitParBlock(VeriParBlock &node)
{
    VisitStatement(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetId());
    TraverseArray(node.GetDeclItems());
    TraverseArray(node.GetStatements());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitSeqBlock(VeriSeqBlock &node)
{
    VisitStatement(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetId());
    TraverseArray(node.GetDeclItems());
    TraverseArray(node.GetStatements());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitEventTrigger(VeriEventTrigger &node)
{
    VisitStatement(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetControl());
    TraverseNode(node.GetEventName());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitDisable(VeriDisable &node)
{
    VisitStatement(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetTaskBlockName());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitWait(VeriWait &node)
{
    VisitStatement(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetCondition());
    TraverseNode(node.GetStatement());
    PostVisitChildren(&node);
}

// The parts are walked in source order and not in execution order. For (i = 0; i < 4; i++) s the
// step i++ is visited before the body s, and the body is visited once, not four times.
void VeriVisitor::VisitFor(VeriFor &node)
{
    VisitLoop(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetInitials());
    TraverseNode(node.GetCondition());
    TraverseArray(node.GetRepetitions());
    TraverseNode(node.GetStatement());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitWhile(VeriWhile &node)
{
    VisitLoop(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetCondition());
    TraverseNode(node.GetStatement());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitRepeat(VeriRepeat &node)
{
    VisitLoop(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetCondition());
    TraverseNode(node.GetStatement());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitForever(VeriForever &node)
{
    VisitLoop(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetStatement());
    PostVisitChildren(&node);
}

// The loop base class adds neither children nor a hook pair. The body is walked by the derived
// classes because its place among the other parts is theirs to decide.
void VeriVisitor::VisitLoop(VeriLoop &node)
{
    VisitStatement(node);
}

void VeriVisitor::VisitCaseStatement(VeriCaseStatement &node)
{
    VisitStatement(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetCondition());
    TraverseArray(node.GetCaseItems());
    PostVisitChildren(&node);
}

// An else-if chain holds one conditional statement per branch in its else statements. With
// the default operations the chain is walked in a loop: for each link its visit, its
// PreVisitChildren hook, its condition and its then statement, down to the last else
// statement, then the PostVisitChildren hooks from the innermost link out, which is the
// order of the recursive walk. A visitor that overrides either operation is walked
// recursively so that it sees every link through its override.
void VeriVisitor::VisitConditionalStatement(VeriConditionalStatement &node)
{
    // The else statement is what links the chain. It is null for a plain if without else, and the
    // recursive path below then handles the single statement.
    VeriStatement *rest = node.GetElseStatement();
    // An exact class match is required, so an else branch that wraps its if in a begin block ends
    // the chain. That block goes through TraverseNode, and a conditional inside it can start a new
    // chain.
    if (!rest || rest->GetClassId() != ID_VeriConditionalStatement || !WalksElseChainsByDefault()) {
        // This recursive form sets the order that the loop has to keep. VisitStatement also walks
        // the attributes of the statement, before its condition.
        VisitStatement(node);
        PreVisitChildren(&node);
        TraverseNode(node.GetIfExpr());
        TraverseNode(node.GetThenStatement());
        TraverseNode(rest);
        PostVisitChildren(&node);
        return;
    }
    // Each link is remembered only because its closing hook is still owed. The hooks of an outer
    // if must enclose the inner ones, so none can be closed before the end of the chain has been
    // walked.
    Array chain(64);
    VeriConditionalStatement *link = &node;
    // For if (a) x; else if (b) y; else z; the loop opens the first link and walks a and x, then
    // opens the second and walks b and y. It stops at z with two links stored. Unlike in the
    // operator loops, the children are walked on the way down because the else part comes last.
    for (;;) {
        VisitStatement(*link);
        PreVisitChildren(link);
        chain.InsertLast(link);
        TraverseNode(link->GetIfExpr());
        TraverseNode(link->GetThenStatement());
        rest = link->GetElseStatement();
        if (!rest || rest->GetClassId() != ID_VeriConditionalStatement) break;
        link = static_cast<VeriConditionalStatement *>(rest);
    }
    // The last else statement is walked while all links are still open. It may be null when the
    // chain ends without a final else.
    TraverseNode(rest);
    // Nothing is left to walk on the way up, so just the closing hooks run, the innermost first.
    // In the example that is the hook of the second if and then the hook of the first.
    for (unsigned i = chain.Size(); i-- > 0;) PostVisitChildren((VeriConditionalStatement *)chain.At(i));
}

void VeriVisitor::VisitEventControlStatement(VeriEventControlStatement &node)
{
    VisitStatement(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetAt());
    TraverseNode(node.GetStatement());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitDelayControlStatement(VeriDelayControlStatement &node)
{
    VisitStatement(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetDelay());
    TraverseNode(node.GetStatement());
    PostVisitChildren(&node);
}

// The task name is plain text and not a node, so only the arguments are walked. VisitTaskEnable
// does walk its name, which is a child there; GetNodeFacts gives the text of a system task.
void VeriVisitor::VisitSystemTaskEnable(VeriSystemTaskEnable &node)
{
    VisitStatement(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetArguments());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitTaskEnable(VeriTaskEnable &node)
{
    VisitStatement(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetTaskName());
    TraverseArray(node.GetArguments());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitRelease(VeriRelease &node)
{
    VisitStatement(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetTarget());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitForce(VeriForce &node)
{
    VisitStatement(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetAssign());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitDeAssign(VeriDeAssign &node)
{
    VisitStatement(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetTarget());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitAssign(VeriAssign &node)
{
    VisitStatement(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetAssign());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitGenVarAssign(VeriGenVarAssign &node)
{
    VisitStatement(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetValue());
    PostVisitChildren(&node);
}

// The target is walked before the value, with the optional timing control between them. For q <=
// #1 d the visitor sees q, then the control holding the 1, then d. A visitor that tracks reads and
// writes must note which child it is in, since the two sides arrive through the same TraverseNode.
void VeriVisitor::VisitNonBlockingAssign(VeriNonBlockingAssign &node)
{
    VisitStatement(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetLValue());
    TraverseNode(node.GetControl());
    TraverseNode(node.GetValue());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitBlockingAssign(VeriBlockingAssign &node)
{
    VisitStatement(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetTarget());
    TraverseNode(node.GetControl());
    TraverseNode(node.GetValue());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitNullStatement(VeriNullStatement &node)
{
    VisitStatement(node);
}

// Statements are module items as far as the walk is concerned, so their attributes are walked by
// VisitModuleItem. An override of VisitModuleItem consequently receives statements as well as
// declarations and instances.
void VeriVisitor::VisitStatement(VeriStatement &node)
{
    VisitModuleItem(node);
}

void VeriVisitor::VisitPulseControl(VeriPulseControl &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetPathList());
    PostVisitChildren(&node);
}

// Only the attributes are walked, by VisitModuleItem. The contents of the table are not tree
// children in this walk, so a visitor that needs them has to read them from the node.
void VeriVisitor::VisitTable(VeriTable &node)
{
    VisitModuleItem(node);
}

void VeriVisitor::VisitGenerateBlock(VeriGenerateBlock &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetId());
    TraverseArray(node.GetItems());
    PostVisitChildren(&node);
}

// The header parts and the items are each walked once as written; the loop is not unrolled. The
// block identifier is visited after the header and before the items.
void VeriVisitor::VisitGenerateFor(VeriGenerateFor &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetInitial());
    TraverseNode(node.GetCondition());
    TraverseNode(node.GetRepetition());
    TraverseNode(node.GetId());
    TraverseArray(node.GetItems());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitGenerateCase(VeriGenerateCase &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetCondition());
    TraverseArray(node.GetCaseItems());
    PostVisitChildren(&node);
}

// The else item is walked by ordinary recursion. There is no loop for else-if chains here as there
// is in VisitConditionalStatement, so the depth of the walk grows with the number of branches.
void VeriVisitor::VisitGenerateConditional(VeriGenerateConditional &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetIfExpr());
    TraverseNode(node.GetThenItem());
    TraverseNode(node.GetElseItem());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitGenerateConstruct(VeriGenerateConstruct &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetItems());
    PostVisitChildren(&node);
}

// The kind of always construct is not a child and shows up only as a token in GetNodeFacts. An
// event control in front of the body belongs to the statement and is walked from there.
void VeriVisitor::VisitAlwaysConstruct(VeriAlwaysConstruct &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetStatement());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitInitialConstruct(VeriInitialConstruct &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetStatement());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitSystemTimingCheck(VeriSystemTimingCheck &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetArgs());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitPathDecl(VeriPathDecl &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetCondition());
    TraverseNode(node.GetPath());
    TraverseArray(node.GetDelay());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitSpecifyBlock(VeriSpecifyBlock &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetSpecifyItems());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitModuleInstantiation(VeriModuleInstantiation &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetModuleName());
    TraverseNode(node.GetStrength());
    TraverseArray(node.GetParamValues());
    TraverseArray(node.GetInstances());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitGateInstantiation(VeriGateInstantiation &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetStrength());
    TraverseArray(node.GetDelay());
    TraverseArray(node.GetInstances());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitContinuousAssign(VeriContinuousAssign &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetStrength());
    TraverseArray(node.GetDelay());
    TraverseArray(node.GetNetAssigns());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitDefParam(VeriDefParam &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetDefParamAssigns());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitTaskDecl(VeriTaskDecl &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetId());
    TraverseArray(node.GetPortDecls());
    TraverseArray(node.GetDecls());
    TraverseArray(node.GetStatements());
    PostVisitChildren(&node);
}

// The identifier is walked before the return type, although the type is written first. The type
// may be null and is then skipped.
void VeriVisitor::VisitFunctionDecl(VeriFunctionDecl &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetId());
    TraverseNode(node.GetDataType());
    TraverseArray(node.GetPortDecls());
    TraverseArray(node.GetDecls());
    TraverseArray(node.GetStatements());
    PostVisitChildren(&node);
}

// The hooks are called in three pairs for a net declaration: around the attributes in
// VisitModuleItem, around the data type and identifiers in VisitDataDecl, and around the strength
// and delay here. An override of the hooks must not take one pair for one node. For wire #5 a; the
// identifier a is visited before the delay 5.
void VeriVisitor::VisitNetDecl(VeriNetDecl &node)
{
    VisitDataDecl(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetStrength());
    TraverseArray(node.GetDelay());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitDataDecl(VeriDataDecl &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetDataType());
    TraverseArray(node.GetIds());
    PostVisitChildren(&node);
}

// Attributes are walked here and in VisitExpression. Since base visits run first, they precede the
// other children of the node. Node classes that forward straight to VisitTreeNode, such as case
// items and paths, have no attribute walk.
void VeriVisitor::VisitModuleItem(VeriModuleItem &node)
{
    VisitTreeNode(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetAttributes());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitUseClause(VeriUseClause &node)
{
    VisitTreeNode(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetCellName());
    TraverseArray(node.GetParamAssigns());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitDefaultConfig(VeriDefaultConfig &node)
{
    VisitConfigRule(node);
}

void VeriVisitor::VisitCellConfig(VeriCellConfig &node)
{
    VisitConfigRule(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetCellName());
    TraverseNode(node.GetUseClause());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitInstanceConfig(VeriInstanceConfig &node)
{
    VisitConfigRule(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetInstanceName());
    TraverseNode(node.GetUseClause());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitConfigRule(VeriConfigRule &node)
{
    VisitTreeNode(node);
}

// Usually only some of the three parts are present and the rest are skipped. For repeat (3)
// @(posedge clk) the count 3 is walked first and then the event list, with no delay.
void VeriVisitor::VisitDelayOrEventControl(VeriDelayOrEventControl &node)
{
    VisitTreeNode(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetDelayControl());
    TraverseNode(node.GetRepeatCount());
    TraverseArray(node.GetEventControl());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitPath(VeriPath &node)
{
    VisitTreeNode(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetInTerminals());
    TraverseArray(node.GetOutTerminals());
    TraverseNode(node.GetDataSource());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitGenerateCaseItem(VeriGenerateCaseItem &node)
{
    VisitTreeNode(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetConditions());
    TraverseNode(node.GetItem());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitCaseItem(VeriCaseItem &node)
{
    VisitTreeNode(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetConditions());
    TraverseNode(node.GetStatement());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitDefParamAssign(VeriDefParamAssign &node)
{
    VisitTreeNode(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetLVal());
    TraverseNode(node.GetRVal());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitNetRegAssign(VeriNetRegAssign &node)
{
    VisitTreeNode(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetLValue());
    TraverseNode(node.GetRValue());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitStrength(VeriStrength &node)
{
    VisitTreeNode(node);
}

// Further dimensions hang off the first as a linked list, and each is walked by recursion. For
// [7:0][3:0] the order is 7, 0 and then the next range with 3 and 0, nested inside the hook pair
// of the first range.
void VeriVisitor::VisitRange(VeriRange &node)
{
    VisitExpression(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetLeft());
    TraverseNode(node.GetRight());
    TraverseNode(node.GetNext());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitBlockId(VeriBlockId &node)
{
    VisitIdDef(node);
}

// Parameters do not pass through VisitVariable, so a visitor that handles all value-carrying
// identifiers needs both methods. The order differs as well: here the dimensions come before the
// initial value, in VisitVariable after it.
void VeriVisitor::VisitParamId(VeriParamId &node)
{
    VisitIdDef(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetDimensions());
    TraverseNode(node.GetInitialValue());
    TraverseArray(node.GetValueRanges());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitGenVarId(VeriGenVarId &node)
{
    VisitIdDef(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetInitialValue());
    PostVisitChildren(&node);
}

// A function identifier is walked as a variable, while VisitTaskId goes straight to VisitIdDef.
// This fits the language, where the name of a function also stands for its return value.
void VeriVisitor::VisitFunctionId(VeriFunctionId &node)
{
    VisitVariable(node);
}

void VeriVisitor::VisitTaskId(VeriTaskId &node)
{
    VisitIdDef(node);
}

void VeriVisitor::VisitConfigurationId(VeriConfigurationId &node)
{
    VisitModuleId(node);
}

void VeriVisitor::VisitUdpId(VeriUdpId &node)
{
    VisitModuleId(node);
}

void VeriVisitor::VisitModuleId(VeriModuleId &node)
{
    VisitIdDef(node);
}

// The port connections hang off the instance identifier and not off the instantiation.
// VisitModuleInstantiation only walks its list of instances, and the connections are reached from
// here.
void VeriVisitor::VisitInstId(VeriInstId &node)
{
    VisitIdDef(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetDimensions());
    TraverseArray(node.GetPortConnects());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitVariable(VeriVariable &node)
{
    VisitIdDef(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetInitialValue());
    TraverseNode(node.GetDimensions());
    PostVisitChildren(&node);
}

// No children are walked at this level, and the walk does not go from an identifier to the
// declaration or scope it belongs to. That keeps the traversal going downwards only at this point.
void VeriVisitor::VisitIdDef(VeriIdDef &node)
{
    VisitTreeNode(node);
}

void VeriVisitor::VisitPathPulseVal(VeriPathPulseVal &node)
{
    VisitExpression(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetRejectLimit());
    TraverseNode(node.GetErrorLimit());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitNetDataType(VeriNetDataType &node)
{
    VisitDataType(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetDataType());
    PostVisitChildren(&node);
}

// The dimensions of a data type are walked here, before anything that a derived class adds. The
// members of a structure or the literals of an enumeration thus come after the dimensions.
void VeriVisitor::VisitDataType(VeriDataType &node)
{
    VisitExpression(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetDimensions());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitTimingCheckEvent(VeriTimingCheckEvent &node)
{
    VisitExpression(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetTerminal());
    TraverseNode(node.GetTimingCondition());
    PostVisitChildren(&node);
}

// The direction is not a child node. GetNodeFacts reports it as the token when the declaration has
// no operator, keyword, edge or type token.
void VeriVisitor::VisitAnsiPortDecl(VeriAnsiPortDecl &node)
{
    VisitExpression(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetDataType());
    TraverseArray(node.GetIds());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitPortOpen(VeriPortOpen &node)
{
    VisitExpression(node);
}

void VeriVisitor::VisitPortConnect(VeriPortConnect &node)
{
    VisitExpression(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetConnection());
    PostVisitChildren(&node);
}

// The edge is likewise a plain property. For posedge clk iff en the children are clk and en, and
// posedge has to be taken from the node or from GetNodeFacts.
void VeriVisitor::VisitEventExpression(VeriEventExpression &node)
{
    VisitExpression(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetExpr());
    TraverseNode(node.GetIffCondition());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitQuestionColon(VeriQuestionColon &node)
{
    VisitExpression(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetCondition());
    TraverseNode(node.GetThenExpression());
    TraverseNode(node.GetElseExpression());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitUnaryOperator(VeriUnaryOperator &node)
{
    VisitExpression(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetArg());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitMinTypMaxExpr(VeriMinTypMaxExpr &node)
{
    VisitExpression(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetMinExpr());
    TraverseNode(node.GetTypExpr());
    TraverseNode(node.GetMaxExpr());
    PostVisitChildren(&node);
}

// This forwards to VisitExpression and not to VisitName, in contrast to VisitFunctionCall. A
// visitor that catches calls through VisitName will not see system functions; their name is text
// and not a prefix node.
void VeriVisitor::VisitSystemFunctionCall(VeriSystemFunctionCall &node)
{
    VisitExpression(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetArguments());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitFunctionCall(VeriFunctionCall &node)
{
    VisitName(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetPrefix());
    TraverseArray(node.GetArguments());
    PostVisitChildren(&node);
}

// The elements are walked once, whatever the repeat count says. For {4{a}} the visitor sees 4 and
// then a single a, so a visitor that computes widths has to do the multiplication itself.
void VeriVisitor::VisitMultiConcat(VeriMultiConcat &node)
{
    VisitExpression(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetRepeat());
    TraverseArray(node.GetExpressions());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitConcat(VeriConcat &node)
{
    VisitExpression(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetExpressions());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitIndexedMemoryId(VeriIndexedMemoryId &node)
{
    VisitName(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetPrefix());
    TraverseArray(node.GetIndexes());
    PostVisitChildren(&node);
}

// Only the prefix is a child here; the suffix is held by the node itself and is what GetNodeFacts
// reports as its name. For top.u1.q the walk descends from the last part towards the first, one
// nested level per dot.
void VeriVisitor::VisitSelectedName(VeriSelectedName &node)
{
    VisitName(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetPrefix());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitIndexedId(VeriIndexedId &node)
{
    VisitName(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetPrefix());
    TraverseNode(node.GetDimensions());
    PostVisitChildren(&node);
}

// A reference is a leaf apart from its attributes. The identifier it refers to is not followed, so
// the declaration is visited at its own place in the tree and not again for each use.
void VeriVisitor::VisitIdRef(VeriIdRef &node)
{
    VisitName(node);
}

void VeriVisitor::VisitName(VeriName &node)
{
    VisitExpression(node);
}

void VeriVisitor::VisitExpression(VeriExpression &node)
{
    VisitTreeNode(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetAttributes());
    PostVisitChildren(&node);
}

// The module walk comes first and the design clauses and rules follow in a hook pair of their own,
// after the module items.
void VeriVisitor::VisitConfiguration(VeriConfiguration &node)
{
    VisitModule(node);
    PreVisitChildren(&node);
    TraverseArray(node.GetDesignClauses());
    TraverseArray(node.GetConfigRules());
    PostVisitChildren(&node);
}

// No node of this kind is built yet: nothing to walk.
void VeriVisitor::VisitPrimitive(VeriPrimitive &node)
{
    // A UDP walks as a module: its ports, declarations, initial statement and table.
    VisitModule(node);
}

// The identifier is walked before the header items, parameters, ports and body items, so the name
// of the module is seen ahead of its contents. Checkers, packages, programs, interfaces, connect
// modules, paramsets and configurations all use this order through their forwarding calls.
void VeriVisitor::VisitModule(VeriModule &node)
{
    VisitModuleItem(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetId());
    TraverseArray(node.GetHeaderItems());
    TraverseArray(node.GetParameterPortList());
    TraverseArray(node.GetPortList());
    TraverseArray(node.GetItems());
    PostVisitChildren(&node);
}

// The specifications are kept in a map, so this is the one Visit that uses TraverseMap. The map
// keys are not visited; the name of each attribute comes from its specification through
// GetNodeFacts.
void VeriVisitor::VisitAttributeInstance(VeriAttributeInstance &node)
{
    VisitTreeNode(node);
    PreVisitChildren(&node);
    TraverseMap(node.GetSpecs());
    PostVisitChildren(&node);
}

// An attribute such as (* full_case *) may be given without a value, and a null value is skipped.
// The name is text on the node and does not appear as a child.
void VeriVisitor::VisitAttributeSpec(VeriAttributeSpec &node)
{
    VisitTreeNode(node);
    PreVisitChildren(&node);
    TraverseNode(node.GetValue());
    PostVisitChildren(&node);
}

void VeriVisitor::VisitCommentNode(VeriCommentNode &node)
{
    VisitTreeNode(node);
}

