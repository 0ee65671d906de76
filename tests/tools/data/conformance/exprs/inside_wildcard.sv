module ex_inside;
  logic [7:0] a;
  int arr [] = '{1, 2, 3};
  logic ok;
  initial begin
    ok = a inside {1, 2, [10:20], arr};
    ok = a inside {8'b1???_0000};
    ok = !(a inside {[0:$]});
    ok = a inside {[$:5]};
    ok = a ==? 8'b1x0z_????;
    ok = 4'b1010 !=? 4'b1x1x;
  end
endmodule
