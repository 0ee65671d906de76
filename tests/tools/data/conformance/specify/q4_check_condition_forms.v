// Timing-check conditions in each form (an expression, its inversion, comparisons with each
// scalar constant spelling, a parenthesised one), timestamp and timecheck conditions,
// delayed signals with a bit select, path delays of one, two, three, six and twelve values
// with and without parentheses, and state-dependent paths with each terminal form.
module q4_ccf_cell (q, qn, ck, d, en, rn, bus, y);
  output q, qn, y;
  input ck, d, en, rn;
  input [1:0] bus;
  reg notifier;
  wire dck, dd;
  wire [1:0] dbus;
  specify
    specparam tsu = 1, th = 2, t12 = 3;
    $setup(d, posedge ck &&& en, tsu, notifier);
    $hold(posedge ck &&& ~rn, d, th, notifier);
    $setup(d, posedge ck &&& (en == 1'b1), tsu);
    $setup(d, negedge ck &&& (rn !== 'b0), tsu);
    $hold(posedge ck &&& en === 1'B0, d, th);
    $hold(posedge ck &&& en != 1'b0, d, th);
    $setup(bus[0], posedge ck &&& en == 'B1, tsu);
    $hold(posedge ck &&& rn == 1, bus[1], th);
    $setup(d, posedge ck &&& (~en), tsu);
    $setuphold(posedge ck, d, tsu, th, notifier, en, rn, dck, dd);
    $setuphold(posedge ck, bus[0], tsu, th, , , , dck, dbus[0]);
    $recrem(posedge rn, posedge ck, 1, 2, notifier, en, , dck);
    $width(posedge ck &&& en, 5, 1, notifier);
    $period(negedge ck &&& rn, 10);
    (ck => q) = 1;
    (ck => qn) = (1, 2);
    (d *> q, qn) = (1, 2, 3);
    (bus[0] => y) = (1, 2, 3, 4, 5, 6);
    (bus *> y) = (1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
    (en => y) = 2, 3;
    (rn => y) = 1:2:3, 2:3:4, 3:4:5;
    if (en) (posedge ck => (q +: d)) = (t12, t12);
    if (!en && rn) (ck, d *> q, qn) = 1;
    if (bus == 2'b01) (bus[1] +=> y) = 1;
    if (bus[0]) (ck -=> y) = 2;
    (negedge ck => (y : d)) = 2;
    ifnone (ck => y) = 3;
  endspecify
  assign y = ^bus;
endmodule
