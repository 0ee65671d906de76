// Macro arguments left empty in every position: empty actuals of macros without defaults,
// defaults taken for empty and for missing trailing actuals, an empty actual of a formal
// without default, quoted text with escaped quotes around arguments holding spaces, a
// pasted suffix, a macro giving a gate keyword and delay, macros nested in actuals, and the
// file and line where a message is written.
`define MW_EA_SHOW2(x,y) initial $display("start", x , y, "end");
`define MW_EA_DFL1(a=5,b="B",c) initial $display(a,,b,,c);
`define MW_EA_DFL2(a=5, b, c="C") initial $display(a,,b,,c);
`define MW_EA_DFL3(a=5, b=0, c="C") initial $display(a,,b,,c);
`define MW_EA_SAY(x,y) `"x: `\`"y`\`"`"
`define MW_EA_SUFFIX(f) f``_main
`define MW_EA_NAND_D(dly) nand #dly
`define MW_EA_MAX2(a,b)((a) > (b) ? (a) : (b))
`define MW_EA_PLUS(a,b) a + b
module mw_macro_empty_actuals(input q1, q2, output q3);
  `MW_EA_SHOW2( "msg1" , "msg2" )
  `MW_EA_SHOW2( " msg1", )
  `MW_EA_SHOW2(, "msg2 ")
  `MW_EA_SHOW2(,)
  `MW_EA_SHOW2( , )
  `MW_EA_DFL1 ( , 2, 3 )
  `MW_EA_DFL1 ( 1 , , 3 )
  `MW_EA_DFL1 ( , 2, )
  `MW_EA_DFL2 (1, , 3)
  `MW_EA_DFL2 (, 2, )
  `MW_EA_DFL2 (, 2)
  `MW_EA_DFL3 ( 1 )
  `MW_EA_DFL3 ( )
  initial $display(`MW_EA_SAY(left side,right side));
  wire `MW_EA_SUFFIX(clock);
  `MW_EA_NAND_D(2) g121 (q3, q1, q2);
  int b = 1, c = 2, d = 3, e = 4;
  int mx = `MW_EA_MAX2(b, c);
  int t = `MW_EA_PLUS( `MW_EA_PLUS(b,c), `MW_EA_PLUS(d,e));
  initial $display("internal error at %s, line %d.", `__FILE__, `__LINE__);
endmodule

`undef MW_EA_SHOW2
`undef MW_EA_DFL1
`undef MW_EA_DFL2
`undef MW_EA_DFL3
`undef MW_EA_SAY
`undef MW_EA_SUFFIX
`undef MW_EA_NAND_D
`undef MW_EA_MAX2
`undef MW_EA_PLUS
