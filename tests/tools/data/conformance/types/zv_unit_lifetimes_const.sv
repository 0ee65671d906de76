// Default lifetimes given by units (automatic module, interface and program), subprograms of
// them overriding it as static, const locals initialised per call, and const variables of
// block scope computed from automatic ones.
module automatic zv_ulc_mod;
  function int fresh(int v);
    const int k = v + 1;
    int local_count;
    local_count++;
    return k + local_count;
  endfunction
  function static int kept();
    int n;
    n++;
    return n;
  endfunction
  initial begin
    automatic int i = 3;
    begin
      const automatic int j = i * 2;
      $display("%0d %0d %0d %0d", fresh(1), fresh(1), kept(), kept() + j);
    end
  end
endmodule

interface automatic zv_ulc_if;
  task wait_n(int n); repeat (n) #1; endtask
endinterface

program automatic zv_ulc_prog;
  task static once(); static int calls; calls++; endtask
  initial begin once(); once(); end
endprogram
