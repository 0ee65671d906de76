// hdlx2: -m sv2017 --set veri_ignore_assertion_statements=0 --var-usage
// A chain of 40 lets and one of 40 sequences, each using the one before twice: every body
// is analysed once per reference and context, so the pass stays linear in the chain.
module let_chain(input clk, input [7:0] a, b, output [7:0] y);
  let l0(x) = x + a;
  let l1(x) = l0(x) ^ l0(x + 1);
  let l2(x) = l1(x) ^ l1(x + 1);
  let l3(x) = l2(x) ^ l2(x + 1);
  let l4(x) = l3(x) ^ l3(x + 1);
  let l5(x) = l4(x) ^ l4(x + 1);
  let l6(x) = l5(x) ^ l5(x + 1);
  let l7(x) = l6(x) ^ l6(x + 1);
  let l8(x) = l7(x) ^ l7(x + 1);
  let l9(x) = l8(x) ^ l8(x + 1);
  let l10(x) = l9(x) ^ l9(x + 1);
  let l11(x) = l10(x) ^ l10(x + 1);
  let l12(x) = l11(x) ^ l11(x + 1);
  let l13(x) = l12(x) ^ l12(x + 1);
  let l14(x) = l13(x) ^ l13(x + 1);
  let l15(x) = l14(x) ^ l14(x + 1);
  let l16(x) = l15(x) ^ l15(x + 1);
  let l17(x) = l16(x) ^ l16(x + 1);
  let l18(x) = l17(x) ^ l17(x + 1);
  let l19(x) = l18(x) ^ l18(x + 1);
  let l20(x) = l19(x) ^ l19(x + 1);
  let l21(x) = l20(x) ^ l20(x + 1);
  let l22(x) = l21(x) ^ l21(x + 1);
  let l23(x) = l22(x) ^ l22(x + 1);
  let l24(x) = l23(x) ^ l23(x + 1);
  let l25(x) = l24(x) ^ l24(x + 1);
  let l26(x) = l25(x) ^ l25(x + 1);
  let l27(x) = l26(x) ^ l26(x + 1);
  let l28(x) = l27(x) ^ l27(x + 1);
  let l29(x) = l28(x) ^ l28(x + 1);
  let l30(x) = l29(x) ^ l29(x + 1);
  let l31(x) = l30(x) ^ l30(x + 1);
  let l32(x) = l31(x) ^ l31(x + 1);
  let l33(x) = l32(x) ^ l32(x + 1);
  let l34(x) = l33(x) ^ l33(x + 1);
  let l35(x) = l34(x) ^ l34(x + 1);
  let l36(x) = l35(x) ^ l35(x + 1);
  let l37(x) = l36(x) ^ l36(x + 1);
  let l38(x) = l37(x) ^ l37(x + 1);
  let l39(x) = l38(x) ^ l38(x + 1);
  let l40(x) = l39(x) ^ l39(x + 1);
  sequence s0; b[0]; endsequence
  sequence s1; s0 ##1 s0; endsequence
  sequence s2; s1 ##1 s1; endsequence
  sequence s3; s2 ##1 s2; endsequence
  sequence s4; s3 ##1 s3; endsequence
  sequence s5; s4 ##1 s4; endsequence
  sequence s6; s5 ##1 s5; endsequence
  sequence s7; s6 ##1 s6; endsequence
  sequence s8; s7 ##1 s7; endsequence
  sequence s9; s8 ##1 s8; endsequence
  sequence s10; s9 ##1 s9; endsequence
  sequence s11; s10 ##1 s10; endsequence
  sequence s12; s11 ##1 s11; endsequence
  sequence s13; s12 ##1 s12; endsequence
  sequence s14; s13 ##1 s13; endsequence
  sequence s15; s14 ##1 s14; endsequence
  sequence s16; s15 ##1 s15; endsequence
  sequence s17; s16 ##1 s16; endsequence
  sequence s18; s17 ##1 s17; endsequence
  sequence s19; s18 ##1 s18; endsequence
  sequence s20; s19 ##1 s19; endsequence
  sequence s21; s20 ##1 s20; endsequence
  sequence s22; s21 ##1 s21; endsequence
  sequence s23; s22 ##1 s22; endsequence
  sequence s24; s23 ##1 s23; endsequence
  sequence s25; s24 ##1 s24; endsequence
  sequence s26; s25 ##1 s25; endsequence
  sequence s27; s26 ##1 s26; endsequence
  sequence s28; s27 ##1 s27; endsequence
  sequence s29; s28 ##1 s28; endsequence
  sequence s30; s29 ##1 s29; endsequence
  sequence s31; s30 ##1 s30; endsequence
  sequence s32; s31 ##1 s31; endsequence
  sequence s33; s32 ##1 s32; endsequence
  sequence s34; s33 ##1 s33; endsequence
  sequence s35; s34 ##1 s34; endsequence
  sequence s36; s35 ##1 s35; endsequence
  sequence s37; s36 ##1 s36; endsequence
  sequence s38; s37 ##1 s37; endsequence
  sequence s39; s38 ##1 s38; endsequence
  sequence s40; s39 ##1 s39; endsequence
  assign y = l40(b);
  a_chain: assert property (@(posedge clk) s40 |-> l40(b) != 0);
endmodule
