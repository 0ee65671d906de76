library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity op_decode is
  port (
    clk   : in std_logic;
    instr : in std_logic_vector(15 downto 0);
    hold  : in std_logic;
    alu_op : out std_logic_vector(3 downto 0);
    imm    : out signed(15 downto 0);
    is_mem, is_branch : out std_logic;
    rd     : out unsigned(3 downto 0)
  );
end entity;

architecture rtl of op_decode is
  signal opcode : std_logic_vector(3 downto 0);
  signal op_r   : alu_op'subtype;
  signal imm_r  : imm'subtype;
  signal field  : instr'element;
begin
  opcode <= instr(15 downto 12);
  field <= instr(0);

  classify : process (all)
    variable kind : std_logic_vector(1 downto 0);
  begin
    case? opcode is
      when "00--" => kind := "00";
      when "010-" => kind := "01";
      when "0110" | "0111" => kind := "10";
      when others => kind := "11";
    end case?;
    is_mem <= '1' when kind = "01" else '0';
    is_branch <= kind ?= "10";
  end process;

  immediate : process (all)
    variable ext : imm_r'subtype;
    variable wide : boolean;
  begin
    wide := instr(11) = '1';
    ext := resize(signed(instr(7 downto 0)), ext'length) when wide else
           resize(signed(instr(3 downto 0)), ext'length);
    imm_r <= ext;
  end process;

  with opcode select op_r <=
    "0000" when "0000",
    "0001" when "0001",
    instr(3 downto 0) when "0010" | "0011",
    "1111" when others;

  regs : process (clk)
  begin
    if rising_edge(clk) then
      if hold = '0' then
        alu_op <= op_r;
        imm <= imm_r;
        rd <= unsigned(instr(11 downto 8)) when field = '1' else (others => '0');
      end if;
    end if;
  end process;
end architecture;
