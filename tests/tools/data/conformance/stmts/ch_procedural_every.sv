module procedural_every_m;
  int i, j; logic [3:0] a; logic clk; event ev;
  initial begin
    unique if (i == 0) j = 1; else if (i == 1) j = 2;
    priority if (i) j = 0;
    unique0 case (a) 0: ; 1, 2: ; endcase
    priority casez (a) 4'b1???: ; default: ; endcase
    case (a) inside [0:3]: ; 4, [6:7]: ; default ; endcase
    casex (a) 4'bxx01: j = 0; endcase
    for (int k = 0, l = 2; k < 4; k++, l--) ;
    for (;;) break;
    repeat (3) j++;
    while (i < 3) i++;
    do i--; while (i > 0);
    forever begin @(posedge clk); break; end
    foreach (a[b]) j++;
    begin : blk int loc; loc = 1; end : blk
    fork : f1 j = 1; join_any
    fork j = 2; join_none
    wait fork;
    disable fork;
    -> ev; ->> #1 ev; @ev;
    wait (i == 0) j = 1;
    #1ns; #(1.5); ##0;
    j = #1 i;
    a <= @(posedge clk) 4'h1;
    a <= repeat (2) @(posedge clk) 4'h2;

  end
  default clocking cb @(posedge clk); endclocking
endmodule
