library ieee;
use ieee.std_logic_1164.all;
use work.isa_pkg.all;

entity decoder is
  port (clk : in std_logic; instr : in std_logic_vector(31 downto 0); ctrl : out ctrl_t;
        rs, rt : out integer range 0 to 31; imm : out std_logic_vector(31 downto 0); funct_o : out std_logic_vector(5 downto 0));
end entity;

architecture rtl of decoder is
  alias opcode : opcode_t is instr(31 downto 26);
  alias funct  : std_logic_vector(5 downto 0) is instr(5 downto 0);
  alias imm16  : std_logic_vector(15 downto 0) is instr(15 downto 0);
  alias sign   : std_logic is instr(15);
  signal c : ctrl_t;
  alias wr : std_logic is c.reg_write;
begin
  c <= decode(opcode);
  imm <= (31 downto 16 => sign) & imm16;
  funct_o <= funct when opcode = OP_RTYPE else (others => '0');

  process (clk)
    variable s, t : integer range 0 to 31;
  begin
    if rising_edge(clk) then
      split(instr, s, t);
      rs <= s;
      if wr = '1' then rt <= t; end if;
      ctrl <= c;
    end if;
  end process;
end architecture;
