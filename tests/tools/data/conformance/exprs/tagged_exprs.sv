module ex_tagged;
  typedef union tagged { void None; int Some; logic [3:0] Nib; } opt_t;
  opt_t o;
  int r;
  initial begin
    o = tagged Some (5);
    o = tagged Nib 4'h3;
    o = tagged None;
    r = (o matches tagged Some .x) ? x : 0;
    if (o matches tagged Nib .n &&& n > 2) r = n;
  end
endmodule
