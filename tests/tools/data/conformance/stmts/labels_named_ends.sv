module st_labels;
  int x;
  initial begin : blk
    lbl_a: x = 1;
    lbl_b: begin
      x = 2;
    end
    begin : inner
      x = 3;
    end : inner
    fork : fk
      x = 4;
    join : fk
    loop_lbl: for (int i = 0; i < 2; i++) x += i;
    if_lbl: if (x) x = 0;
  end : blk
endmodule : st_labels
