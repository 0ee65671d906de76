// Modport details: expression ports naming a struct field and an array element, an
// `extern forkjoin` task imported and exported by prototype, a ref port, a module with a
// non-ANSI interface port of a modport, and the interface and its modport connected to
// ports declared with that modport.
interface zu_md_i;
  typedef struct packed { logic [3:0] hi; logic [3:0] lo; } pr_t;
  pr_t s;
  logic [7:0] arr [3];
  int cnt;
  extern forkjoin task hit(input int k);
  modport rx (input .top(s.hi), .mid(arr[1]), import task hit(input int k));
  modport tx (export task hit(input int k), output .w(arr[2]), ref cnt);
  modport bare (input s);
endinterface
module zu_md_nonansi (b, o);
  zu_md_i.bare b;
  output logic [3:0] o;
  assign o = b.s.lo;
endmodule
module zu_md_rx (zu_md_i.rx r, output logic [3:0] t);
  assign t = r.top;
  initial r.hit(2);
endmodule
module zu_md_tx (zu_md_i.tx x);
  assign x.w = 8'h11;
  task x.hit(input int k);
    x.cnt += k;
  endtask
endmodule
module zu_md_top;
  zu_md_i i0 ();
  zu_md_i i1 ();
  logic [3:0] o, t;
  zu_md_nonansi na (i0, o);
  zu_md_rx r (.r(i0), .t(t));
  zu_md_tx x1 (.x(i0));
endmodule
