// hdlx2: --kernel -m ams
// A base nature sets abstol, access and units; a derived nature keeps its base's units and
// access and derives from a nature; a discipline binds different natures for potential and
// flow and overrides only abstol, ddt_nature and idt_nature.
discipline early_d; potential Late; flow LateFlow; enddiscipline
nature Late; units = "V"; access = Vl; abstol = 1e-6; endnature
nature LateFlow; units = "A"; access = Il; abstol = 1e-12; endnature
nature Voltage; units = "V"; access = V; abstol = 1e-6; endnature
nature Current; units = "A"; access = I; abstol = 1e-12; endnature
nature Fine : Voltage; abstol = 1e-9; endnature
nature Finer : Fine; access = V; endnature
discipline electrical; potential Voltage; flow Current; potential.abstol = 1e-9; enddiscipline
discipline fine_e; potential Fine; flow Current; flow.ddt_nature = Voltage; flow.idt_nature = Voltage; enddiscipline
discipline logic_d; domain discrete; enddiscipline
nature NoUnits; access = Vn; abstol = 1e-6; endnature
nature NoAccess; units = "V"; abstol = 1e-6; endnature
nature Relabeled : Voltage; units = "mV"; endnature
nature Reaccessed : Fine; access = Vx; endnature
nature FromDiscipline : logic_d; abstol = 1e-3; endnature
discipline twice_d; potential Voltage; flow Voltage; enddiscipline
discipline override_d;
  potential Voltage;
  flow Current;
  potential.units = "mV";
  flow.access = Ix;
enddiscipline
module s38_natures_clean(a);
  inout a;
  fine_e a;
endmodule
